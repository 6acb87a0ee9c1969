/*
 * Pins down the 58-byte layout of a score record and the globals that hold such records. Text
 * fields are stored in code page 932, cut or filled with blanks to a fixed byte width, and the
 * points are a two-byte binary number between the name and the date. The tests encode a sample and
 * compare bytes, decode it back, push names past their field, and check the blank record and the
 * bounds of the ranking array.
 */
#include "app/results/score_record.h"

#include <gtest/gtest.h>

#include "app/results/results_globals.h"
#include "platform/text/cp932.h"

namespace {

ScoreRecord Sample() {
  ScoreRecord r;
  r.SchoolYear = "3";
  r.ClassNo = "2";
  r.SeatNo = "15";
  r.LearnerCode = "30215";
  r.LearnerName = QStringLiteral("山田 ソラ");
  r.Points = 258;
  r.StudyDate = "2026/12/21 09:30:00";
  r.StudyTime = QStringLiteral("12分");
  return r;
}

TEST(ScoreRecordTest, EncodesEveryFieldAtItsOffset) {
  const QByteArray bytes = EncodeScoreRecord(Sample());
  // The widths are 1 + 2 + 2 + 5 + 20 + 2 + 20 + 6 = 58 bytes.
  ASSERT_EQ(bytes.size(), 58);
  QByteArray expected;
  expected += "3";
  expected += "2 ";
  expected += "15";
  expected += "30215";
  // 山田 ソラ: 4 double-byte characters and a blank, ソ ending in 0x5C.
  expected += plat::ToCp932(QStringLiteral("山田 ソラ")) + QByteArray(11, ' ');
  // 258 is 0x0102, stored low byte first.
  expected += QByteArray::fromHex("0201");
  expected += "2026/12/21 09:30:00 ";
  expected += plat::ToCp932(QStringLiteral("12分")) + QByteArray(2, ' ');
  EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
  // The name starts at 1 + 2 + 2 + 5 = 10. Literal hex keeps this check independent of ToCp932,
  // which built the expected bytes above.
  EXPECT_EQ(bytes.mid(10, 9).toHex(), QByteArray("8e52936320835c8389"));
}

TEST(ScoreRecordTest, DecodesWhatItEncodes) {
  ScoreRecord r = Sample();
  r.Points = -3;
  const auto back = DecodeScoreRecord(EncodeScoreRecord(r));
  ASSERT_TRUE(back.has_value());
  // Decoding keeps the fill: nine bytes of name leave eleven blanks in a field of twenty.
  EXPECT_EQ(back->LearnerName, QStringLiteral("山田 ソラ") + QString(11, u' '));
  EXPECT_EQ(back->ClassNo, "2 ");
  EXPECT_EQ(back->Points, -3);
  EXPECT_EQ(back->StudyTime.trimmed(), QStringLiteral("12分"));
}

TEST(ScoreRecordTest, LongTextsAreCutToTheirFields) {
  struct Case {
    const char* what;
    QString name;
    QByteArray stored;
  } cases[] = {
      {"25 half-width", QString("ABCDEFGHIJKLMNOPQRSTUVWXY"), "ABCDEFGHIJKLMNOPQRST"},
      {"11 full-width", QStringLiteral("あいうえおかきくけこさ"),
       plat::ToCp932(QStringLiteral("あいうえおかきくけこ"))},
      // 19 half-width then a double-byte character: the cut must not split it.
      {"split", QString("ABCDEFGHIJKLMNOPQRS") + QStringLiteral("ソ"),
       QByteArray("ABCDEFGHIJKLMNOPQRS ")},
  };
  for (const Case& c : cases) {
    ScoreRecord r = BlankScoreRecord();
    r.LearnerName = c.name;
    const QByteArray bytes = EncodeScoreRecord(r);
    EXPECT_EQ(bytes.size(), 58) << c.what;
    EXPECT_EQ(bytes.mid(10, 20), c.stored) << c.what;
    // The points follow the name directly, so an overlong name that spilled over would show up in
    // these two zero bytes.
    EXPECT_EQ(bytes.mid(30, 2), QByteArray(2, '\0')) << c.what;
  }
}

TEST(ScoreRecordTest, RefusesBytesOfTheWrongLength) {
  // 116 bytes are two whole records and are refused too: the caller has to cut the file into
  // single records.
  for (int size : {0, 57, 59, 116}) {
    EXPECT_FALSE(DecodeScoreRecord(QByteArray(size, ' ')).has_value()) << size;
  }
}

TEST(ScoreRecordTest, ClearScoreBlanksEveryField) {
  gScore = Sample();
  ClearScore();
  EXPECT_EQ(gScore.SchoolYear, QString(1, u' '));
  EXPECT_EQ(gScore.ClassNo, QString(2, u' '));
  EXPECT_EQ(gScore.SeatNo, QString(2, u' '));
  EXPECT_EQ(gScore.LearnerCode, QString(5, u' '));
  EXPECT_EQ(gScore.LearnerName, QString(20, u' '));
  EXPECT_EQ(gScore.StudyDate, QString(20, u' '));
  EXPECT_EQ(gScore.StudyTime, QString(6, u' '));
  EXPECT_EQ(gScore.Points, 0);
  QByteArray blank(58, ' ');
  // Points are binary, so a blank record holds two zero bytes at offset 30 where the text fields
  // hold spaces.
  blank[30] = blank[31] = '\0';
  EXPECT_EQ(EncodeScoreRecord(gScore), blank);
}

TEST(ScoreRecordTest, RankingIsIndexedOneToTwentyOne) {
  ResetResultsGlobals();
  gRank[21].Points = 7;
  EXPECT_EQ(gRank[21].Points, 7);
  EXPECT_THROW(gRank[0], plat::RunError);
  EXPECT_THROW(gRank[22], plat::RunError);
}

}  // namespace
