/*
 * Checks how the texts typed into the four learner boxes become the fields of a score record.
 * NarrowText turns full-width forms into half-width ones, LearnerCodeOf joins the narrowed year,
 * class and number into one code, and RegisterLearner writes the results into an existing record.
 * LearnerFieldBytes measures a text as its field would store it, so comparing the result with
 * LearnerBoxBytes tells beforehand whether the text fits. A round trip through EncodeScoreRecord
 * and DecodeScoreRecord then shows that fitting texts come back whole.
 */
#include "app/results/learner_entry.h"

#include <gtest/gtest.h>

#include "app/results/half_width.h"
#include "tests/support/qt_print.h"

namespace {

// Voiced kana grow when narrowed: ガ is one character but becomes two, ｶ and ﾞ. A length taken
// before narrowing can therefore be too small.
TEST(NarrowTextTest, FullWidthFormsBecomeHalfWidth) {
  const struct {
    const char* text;
    const char* narrowed;
  } cases[] = {
      {"３", "3"},
      {"１２", "12"},
      {"ＡＢｃｚ", "ABcz"},
      {"＃！－＝～", "#!-=~"},
      {"　", " "},
      {" ３ ", " 3 "},  // nothing trimmed
      {"カタカナ", "ｶﾀｶﾅ"},
      {"ガ", "ｶﾞ"},
      {"パピプペポ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
      {"ヴ", "ｳﾞ"},
      {"ドーナツ", "ﾄﾞｰﾅﾂ"},
      {"ァッョヲン", "ｧｯｮｦﾝ"},
      {"。「」、・", "｡｢｣､･"},
      {"゛゜", "ﾞﾟ"},
      {"’”￥", "'\"\\"},
      {"ヶヵ", "ヶヵ"},  // no half-width forms
      {"漢字ひらがな", "漢字ひらがな"},
      {"2aZ ｶﾞ", "2aZ ｶﾞ"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NarrowText(QString::fromUtf8(c.text)), QString::fromUtf8(c.narrowed));
  }
}

// A class or number of one character gets a "0" before it, so "2", "3", "5" gives 2 + 03 + 05 =
// "20305". An empty part gets no zero and simply drops out, which makes the code shorter: "205"
// without a class.
TEST(LearnerCodeTest, JoinsYearClassAndNumberWithLeadingZeros) {
  const struct {
    const char *year, *classNo, *seat, *code;
  } cases[] = {
      {"2", "3", "5", "20305"},
      {"2", "12", "5", "21205"},
      {"2", "", "5", "205"},
      {"２", "３", "１５", "20315"},  // narrowed before the "0" is counted
      {"2", "組", "5", "20組05"},     // one character, whatever it is
      {"2", "ガ", "1", "2ｶﾞ01"},      // two characters once narrowed
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(LearnerCodeOf(QString::fromUtf8(c.year), QString::fromUtf8(c.classNo),
                            QString::fromUtf8(c.seat)),
              QString::fromUtf8(c.code));
  }
}

TEST(RegisterLearnerTest, FillsTheFiveFieldsAndKeepsTheRest) {
  ScoreRecord record = BlankScoreRecord();
  record.Points = 42;
  record.StudyDate = QStringLiteral("2026年12月21日");
  record.StudyTime = QStringLiteral("3分");
  // The boxes come in the order year, class, number, name. The name loses its outer blanks, but
  // the full-width space inside it stays.
  RegisterLearner({QStringLiteral("２"), QStringLiteral("３"), QStringLiteral("5"),
                   QStringLiteral("  山田　花子 ")},
                  record);
  // Each text as its fixed-width field holds it: padded with blanks.
  EXPECT_EQ(record.SchoolYear, "2");
  EXPECT_EQ(record.ClassNo, "3 ");
  EXPECT_EQ(record.SeatNo, "5 ");
  EXPECT_EQ(record.LearnerCode, "20305");
  // Five double-byte characters take 10 of the name field's 20 bytes, so 10 blanks fill the rest.
  EXPECT_EQ(record.LearnerName, QStringLiteral("山田　花子") + QString(10, u' '));
  EXPECT_EQ(record.Points, 42);
  EXPECT_EQ(record.StudyDate, QStringLiteral("2026年12月21日"));
  EXPECT_EQ(record.StudyTime, QStringLiteral("3分"));

  // Empty boxes register a learner with blank fields.
  RegisterLearner({}, record);
  // The first call filled these fields, so matching a blank record proves that empty boxes wipe
  // the previous learner out.
  const ScoreRecord blank = BlankScoreRecord();
  EXPECT_EQ(record.SchoolYear, blank.SchoolYear);
  EXPECT_EQ(record.ClassNo, blank.ClassNo);
  EXPECT_EQ(record.SeatNo, blank.SeatNo);
  EXPECT_EQ(record.LearnerCode, blank.LearnerCode);
  EXPECT_EQ(record.LearnerName, blank.LearnerName);
  EXPECT_EQ(record.Points, 42);
}

// What a box may take is what its fields store: the narrowed year, the class
// and number as they stand in the code, the trimmed name, a double-byte
// character counting two.
TEST(LearnerFieldBytesTest, CountsWhatTheFieldsStore) {
  // The leading zero counts too: class "1" is stored as "01" and takes 2 bytes, and 組 takes 1 + 2
  // = 3, too many for its field. ガ takes 2, since it narrows to two characters and needs no zero.
  const struct {
    int box;
    const char* text;
    int bytes;
  } cases[] = {
      {kYearBox, "2", 1},        {kYearBox, "２", 1},      {kYearBox, "年", 2},
      {kYearBox, "", 0},         {kClassBox, "1", 2},      {kClassBox, "12", 2},
      {kClassBox, "１２", 2},    {kClassBox, "ガ", 2},     {kClassBox, "組", 3},
      {kClassBox, "123", 3},     {kSeatBox, "５", 2},      {kSeatBox, "", 0},
      {kNameBox, "山田太郎", 8}, {kNameBox, "  abc  ", 3}, {kNameBox, "　山田　", 4},
      {kNameBox, "ｶﾞｸｾｲ", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(c.box));
    EXPECT_EQ(LearnerFieldBytes(c.box, QString::fromUtf8(c.text)), c.bytes);
  }
  EXPECT_EQ(LearnerBoxBytes(kYearBox), 1);
  EXPECT_EQ(LearnerBoxBytes(kClassBox), 2);
  EXPECT_EQ(LearnerBoxBytes(kSeatBox), 2);
  EXPECT_EQ(LearnerBoxBytes(kNameBox), 20);
}

// Whatever the boxes accept comes back whole from the score file's record.
TEST(LearnerFieldBytesTest, AcceptedTextsSurviveTheRecord) {
  const std::array<QString, kLearnerBoxes> boxes = {
      QStringLiteral("６"), QStringLiteral("ｶﾞ"), QStringLiteral("３"),
      QStringLiteral("ごんべえ　ななしのすけ")};  // 11 double-byte characters: 22 bytes
  for (int i = 0; i < 3; ++i) EXPECT_LE(LearnerFieldBytes(i, boxes[i]), LearnerBoxBytes(i));
  // At 22 bytes the name is over the 20 its field has, so a box must refuse it.
  EXPECT_GT(LearnerFieldBytes(kNameBox, boxes[kNameBox]), LearnerBoxBytes(kNameBox));
  // Ten double-byte characters make exactly 20 bytes, the longest such name that fits.
  const std::array<QString, kLearnerBoxes> fitting = {boxes[0], boxes[1], boxes[2],
                                                      boxes[kNameBox].left(10)};
  ScoreRecord record = BlankScoreRecord();
  RegisterLearner(fitting, record);
  const ScoreRecord stored = *DecodeScoreRecord(EncodeScoreRecord(record));
  EXPECT_EQ(stored.LearnerCode, QStringLiteral("6ｶﾞ03"));
  EXPECT_EQ(stored.LearnerName.trimmed(), QStringLiteral("ごんべえ　ななしのす"));
}

// The name box leads back to the year box, so the walk has no end.
TEST(NextLearnerBoxTest, EnterWalksTheBoxesRound) {
  EXPECT_EQ(NextLearnerBox(kYearBox), kClassBox);
  EXPECT_EQ(NextLearnerBox(kClassBox), kSeatBox);
  EXPECT_EQ(NextLearnerBox(kSeatBox), kNameBox);
  EXPECT_EQ(NextLearnerBox(kNameBox), kYearBox);
}

}  // namespace
