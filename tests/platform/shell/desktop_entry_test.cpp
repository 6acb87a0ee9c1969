/*
 * Checks the text made for desktop entries in two ways: the value function on its own against an
 * expected string, then a whole entry written to a temporary folder. The written files are
 * collected and validated together at the end of each test, where an empty answer means no
 * problems.
 */
#include "platform/shell/desktop_entry.h"

#include <QFile>

#include "tests/platform/shell/shell_fixture.h"

namespace plat {
namespace {

// Each program path as one quoted Exec argument, then as a string value:
// a backslash of the path ends up as four in the file.
TEST(DesktopEntryTest, ExecQuotesAndEscapesTheProgramPath) {
  struct Case {
    QString program;
    QString exec;
  };
  // Two layers of escaping add up here. A quote becomes \" as an Exec argument and \\" as a string
  // value, while a percent sign is only doubled.
  const Case cases[] = {
      {"/opt/game", R"("/opt/game")"},
      {"/home/u/drive_c/Program Files/ゲーム/game.exe",
       R"("/home/u/drive_c/Program Files/ゲーム/game.exe")"},
      {R"(/opt/say "hi")", R"("/opt/say \\"hi\\"")"},
      {"/opt/$HOME/`id`", R"("/opt/\\$HOME/\\`id\\`")"},
      {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
      {"/opt/100%/%f", R"("/opt/100%%/%%f")"},
      {"/opt/a;b|c&d<e>f~g#h*i?j(k)l'm=n", R"("/opt/a;b|c&d<e>f~g#h*i?j(k)l'm=n")"},
      {"/opt/ lead/trail ", R"("/opt/ lead/trail ")"},
  };
  testing_support::TempDir tmp;
  QStringList files;
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopExecValue(c.program), c.exec) << c.program.toStdString();
    const QString file = tmp.write(QStringLiteral("case-%1.desktop").arg(files.size()),
                                   ApplicationEntry("x", c.program, "/opt"));
    EXPECT_EQ(EntryValue(file, "Exec"), c.exec) << c.program.toStdString();
    files.append(file);
  }
  EXPECT_EQ(ValidationProblems(files), "");
}

// Blanks next to the equals sign are ignored by readers of the format, so those at the ends are
// written as \s; inner ones stay.
TEST(DesktopEntryTest, StringValuesKeepBlanksAtTheEndsAndEscapeBreaks) {
  struct Case {
    QString value;
    QString written;
  };
  const Case cases[] = {
      {"ゲーム", "ゲーム"},
      {"a b", "a b"},
      {"  lead", R"(\s\slead)"},
      {"trail ", R"(trail\s)"},
      {" ", R"(\s)"},
      {R"(C:\Game)", R"(C:\\Game)"},
      {"a\nb\tc\rd", R"(a\nb\tc\rd)"},
      {"[x];y=z", "[x];y=z"},
  };
  testing_support::TempDir tmp;
  QStringList files;
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopStringValue(c.value), c.written) << c.value.toStdString();
    // The list grows with each write, so the number never repeats: the first case gives
    // case-0.directory and case-1.desktop.
    files.append(
        tmp.write(QStringLiteral("case-%1.directory").arg(files.size()), DirectoryEntry(c.value)));
    files.append(tmp.write(QStringLiteral("case-%1.desktop").arg(files.size()),
                           ApplicationEntry(c.value, "/opt/x", "/opt/a " + c.value.trimmed())));
  }
  EXPECT_EQ(ValidationProblems(files), "");
}

}  // namespace
}  // namespace plat
