/*
 * Checks, on bytes held in memory, how a value is found in INI text by ProfileLookup and how
 * ProfileUpdate returns the text with one value set. The tests hand in a QByteArray and compare
 * the result byte for byte, so a changed blank or line break shows up as well as a wrong value.
 * The tables fix how section and key names are matched, which duplicate wins and what an update
 * leaves alone. Names and values beyond ASCII go in as QString and are expected as CP932 bytes.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "platform/profile/profile.h"
#include "platform/text/cp932.h"

#include "tests/support/qt_print.h"

namespace plat {
namespace {

// A file with the same lines under each kind of line break.
QByteArray Sample(const QByteArray& eol) {
  // The position of a line is part of the test. `top` stands before any section and `late` in a
  // second [main], so neither may be found under Main. `[ Other ]` has blanks inside the brackets
  // and text after them and still has to open a section.
  const QList<QByteArray> lines = {
      "; settings",
      "top=outside",
      "[Main]",
      "Name = Taro ",
      "\tspaced key\t=\tv\t",
      "quoted=\"  spaced  \"",
      "single='x'",
      "mismatch=\"x'",
      "lone=\"",
      "url=a=b",
      "empty=",
      "dup=first",
      "dup=second",
      "noequals",
      "",
      "  [ Other ] anything after",
      "name=other",
      "[main]",
      "late=in the second [main]",
  };
  // join() puts the break only between lines, so one more is added to end the last line.
  return lines.join(eol) + eol;
}

TEST(ProfileLookup, FindsFirstKeyOfFirstSectionUnderEveryLineBreak) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
    bool found;
  } cases[] = {
      {"Main", "Name", "Taro", true},
      {"MAIN", "name", "Taro", true},
      {" main ", "\tNAME ", "Taro", true},
      {"Main", "spaced key", "v", true},
      {"Main", "quoted", "  spaced  ", true},
      {"Main", "single", "x", true},
      {"Main", "mismatch", "\"x'", true},
      {"Main", "lone", "\"", true},
      {"Main", "url", "a=b", true},
      {"Main", "empty", "", true},
      {"Main", "dup", "first", true},
      {"Main", "noequals", "", false},
      {"Main", "missing", "", false},
      {"Main", "late", "", false},
      {"Main", "top", "", false},
      {"other", "NAME", "other", true},
      {"Missing", "name", "", false},
  };
  for (const QByteArray eol : {"\r\n", "\n", "\r"}) {
    const QByteArray content = Sample(eol);
    for (const auto& c : cases) {
      // Starts as the opposite of the expected answer, so a lookup that never sets the flag fails
      // here. The flag is also what tells `empty=`, found with an empty value, from a missing key.
      bool found = !c.found;
      EXPECT_EQ(ProfileLookup(content, c.section, c.key, &found), QByteArray(c.value))
          << c.section << "/" << c.key << " eol " << eol.toHex().toStdString();
      EXPECT_EQ(found, c.found) << c.section << "/" << c.key;
    }
  }
}

TEST(ProfileLookup, MixedLineBreaksAndNoFinalBreak) {
  // Every line ends in another way. The "\n\r" before z is a break followed by an empty line,
  // which must not end section b, and z=3 has no break after it at all.
  const QByteArray content = "[a]\rx=1\n[b]\r\ny=2\n\rz=3";
  EXPECT_EQ(ProfileLookup(content, "a", "x"), "1");
  EXPECT_EQ(ProfileLookup(content, "b", "y"), "2");
  EXPECT_EQ(ProfileLookup(content, "b", "z"), "3");
  EXPECT_EQ(ProfileLookup({}, "a", "x"), "");
}

TEST(ProfileLookup, JapaneseNamesAndValuesKeepTheirBytes) {
  const QByteArray content = "[" + ToCp932(QStringLiteral("設定")) + "]\r\n" +
                             ToCp932(QStringLiteral("名前")) + "=" +
                             ToCp932(QStringLiteral("ソフト")) + "\r\n";
  const QByteArray value = ProfileLookup(content, QStringLiteral("設定"), QStringLiteral("名前"));
  EXPECT_EQ(value, ToCp932(QStringLiteral("ソフト")));
  EXPECT_TRUE(value.startsWith("\x83\x5C"));  // "ソ" ends in the byte of "\"
}

TEST(ProfileUpdate, ChangesOnlyWhatItMust) {
  // [A] uses CRLF and [B] a bare LF, so an update that evened out the line breaks would fail the
  // comparison.
  const QByteArray base = "; comment\r\n[A]\r\nx=1\r\n; note\r\ny = 2 \r\n\r\n[B]\nz=3\n";
  // A replaced line keeps its own break, or its lack of one, but loses the blanks around key and
  // value: `y = 2 ` becomes `Y=9`. An added line ends in CRLF even in a file of bare LFs. Where
  // the last line has no break, a CRLF goes in first, so `[A]` becomes `[A]`, CRLF, `k=v`, CRLF.
  const struct {
    QByteArray content;
    const char* section;
    const char* key;
    const char* value;
    QByteArray expected;
  } cases[] = {
      // Replaced in place, with the key as passed, the line break kept.
      {base, "a", "Y", "9", "; comment\r\n[A]\r\nx=1\r\n; note\r\nY=9\r\n\r\n[B]\nz=3\n"},
      {base, "B", "z", "4", "; comment\r\n[A]\r\nx=1\r\n; note\r\ny = 2 \r\n\r\n[B]\nz=4\n"},
      // Added after the last key line, before the blank line.
      {base, "A", "w", "5", "; comment\r\n[A]\r\nx=1\r\n; note\r\ny = 2 \r\nw=5\r\n\r\n[B]\nz=3\n"},
      {"[A]\r\nx=1\r\n; note\r\n[B]\r\n", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n; note\r\n[B]\r\n"},
      {"[A]\r\n\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n\r\n[B]\r\n"},
      {"[A]\nx=1\n", "A", "k", "v", "[A]\nx=1\nk=v\r\n"},
      // Only the first of duplicate keys and sections.
      {"[A]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\n", "A", "k", "v", "[A]\r\nk=v\r\nk=2\r\n[a]\r\nk=3\r\n"},
      // A new section at the end.
      {base, "C", "k", "v",
       "; comment\r\n[A]\r\nx=1\r\n; note\r\ny = 2 \r\n\r\n[B]\nz=3\n[C]\r\nk=v\r\n"},
      {"", "S", "k", "v", "[S]\r\nk=v\r\n"},
      // Files without a final line break.
      {"[A]\r\nx=1", "A", "x", "2", "[A]\r\nx=2"},
      {"[A]\r\nx=1", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n"},
      {"[A]", "A", "k", "v", "[A]\r\nk=v\r\n"},
      {"[A]\r\nx=1", "C", "k", "v", "[A]\r\nx=1\r\n[C]\r\nk=v\r\n"},
      {"[A]\rx=1\r", "C", "k", "v", "[A]\rx=1\r[C]\r\nk=v\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileUpdate(c.content, c.section, c.key, c.value), c.expected)
        << c.content.toStdString() << " / " << c.section << " / " << c.key;
  }
}

TEST(ProfileUpdate, EncodesNamesAndValueInCp932) {
  const QByteArray updated =
      ProfileUpdate("", QStringLiteral("設定"), QStringLiteral("名前"), QStringLiteral("ソ\\x"));
  // The value is four bytes, 83 5C 5C 78: the two bytes of "ソ", then the real backslash and the x.
  // Both 5C bytes have to survive the update and the lookup after it.
  EXPECT_EQ(updated, "[" + ToCp932(QStringLiteral("設定")) + "]\r\n" +
                         ToCp932(QStringLiteral("名前")) + "=\x83\x5C\\x\r\n");
  EXPECT_EQ(FromCp932(ProfileLookup(updated, QStringLiteral("設定"), QStringLiteral("名前"))),
            QStringLiteral("ソ\\x"));
}

}  // namespace
}  // namespace plat
