#include "platform/shell/progman_command.h"

#include <gtest/gtest.h>

#include "tests/support/qt_print.h"

namespace plat {
namespace {

TEST(ProgmanCommandTest, ReadsOneCommandWithItsParameters) {
  struct Case {
    QString text;
    QString name;
    QStringList params;
  };
  const Case cases[] = {
      {"[CreateGroup(ツール)]", "CreateGroup", {"ツール"}},
      {"[ShowGroup(ツール,1)]", "ShowGroup", {"ツール", "1"}},
      {R"([AddItem("C:\Game\game.exe",ゲーム,,,,,C:\Game\)])",
       "AddItem",
       {R"(C:\Game\game.exe)", "ゲーム", "", "", "", "", R"(C:\Game\)"}},
      {"[Reload]", "Reload", {}},
      {"[Reload()]", "Reload", {""}},
      // Blanks around the pieces do not count; inside a plain one they do.
      {"  [ CreateGroup ( a b , \"  c \" ) ]  ", "CreateGroup", {"a b", "  c "}},
      // Quoted: every character kept, "" for one ".
      {R"([AddItem("a,b)(][","say ""hi""","""")])", "AddItem", {"a,b)(][", R"(say "hi")", "\""}},
      {"[CreateGroup(\"\")]", "CreateGroup", {""}},
      // Full-width blanks are part of a name, not blanks.
      {"[CreateGroup(\u3000x\u3000)]", "CreateGroup", {"\u3000x\u3000"}},
  };
  for (const Case& c : cases) {
    const ProgmanCommand command = ParseProgmanCommand(c.text);
    ASSERT_TRUE(command.ok) << c.text.toStdString() << ": " << command.error.toStdString();
    EXPECT_EQ(command.name, c.name) << c.text.toStdString();
    EXPECT_EQ(command.params, c.params) << c.text.toStdString();
  }
}

TEST(ProgmanCommandTest, RefusesAnythingButExactlyOneWellFormedCommand) {
  const QString refused[] = {
      "",
      "   ",
      "CreateGroup(a)",                                // no brackets
      "[CreateGroup(a)][ShowGroup(a,1)]",              // two commands in one execute
      "[CreateGroup(a)] [CreateGroup(b)]",             //
      "[CreateGroup(a)]x",                             // text after the command
      "x[CreateGroup(a)]",                             // text before it
      "[CreateGroup(a]",                               // list not closed
      "[CreateGroup(a)",                               // command not closed
      "[CreateGroup(\"a)]",                            // quote left open
      "[CreateGroup(\"a\"b)]",                         // text after a quoted parameter
      "[CreateGroup(a\"b\")]",                         // a quote inside a plain one
      "[CreateGroup(a(b))]",                           // a parenthesis inside a plain one
      "[CreateGroup(a[b])]",                           //
      "[AddItem(\"c\",x)][CreateGroup(evil),,,,,w)]",  // a plain caption "x)][CreateGroup(evil"
      "[(a)]",                                         // no name
      "[Create Group(a)]",                             //
      "[CreateGroup(a\nb)]",                           // control characters, even quoted
      "[CreateGroup(\"a\tb\")]",                       //
      "[CreateGroup(a)]\r\n",                          //
      QString("[CreateGroup(a") + QChar(0) + "b)]",
  };
  for (const QString& text : refused) {
    const ProgmanCommand command = ParseProgmanCommand(text);
    EXPECT_FALSE(command.ok) << text.toStdString();
    EXPECT_FALSE(command.error.isEmpty()) << text.toStdString();
  }
}

TEST(ProgmanCommandTest, AQuotedParameterComesBackWhole) {
  const QString values[] = {
      "ゲーム",     "",
      " ",          "a,b",
      "x)]",        "[CreateGroup(evil)]",
      "say \"hi\"", "\"",
      "\"\"",       "t\",,,,,\"C:\\",
      "(,)",        "末尾 ",
  };
  for (const QString& v : values) {
    const QString text = "[AddItem(" + QuoteProgmanParameter(v) + "," + QuoteProgmanParameter(v) +
                         ",,,,," + QuoteProgmanParameter("C:\\") + ")]";
    const ProgmanCommand command = ParseProgmanCommand(text);
    ASSERT_TRUE(command.ok) << text.toStdString();
    EXPECT_EQ(command.params, (QStringList{v, v, "", "", "", "", "C:\\"})) << text.toStdString();
  }
}

}  // namespace
}  // namespace plat
