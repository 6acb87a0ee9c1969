// The problem index in the settings file: its keys, reading it, registering
// one entry with its conversions and refusals, and the file chooser.
#include "app/core/problem_index.h"

#include <QDir>
#include <QFile>

#include "app/core/problem_store.h"
#include "platform/error/run_error.h"
#include "platform/profile/profile.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "tests/app/core/problem_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/run_errors.h"

namespace {

using testing_support::FailureOf;

class ProblemIndexTest : public ProblemFixture {
 protected:
  QString key(const char* section, const QString& key) const {
    return plat::ReadProfileString(section, key, gIniFile);
  }
  static IndexBoxes Boxes(const QString& stage, const QString& goal) {
    return {" New title ", "sub\\new.pro", "777", stage, goal};
  }
};

constexpr char kStoredEntry[] =
    "[ProTitle]\r\nTitle1=たし算\r\nTitle7=かけ算\r\n"
    "[proFILEname]\r\nName1=sansu1.pro\r\nName7=kakezan.pro\r\n"
    "[ProIDNo]\r\nIDNo7=2468\r\n"
    "[ProFileOneStageTime]\r\nStageTime7=90\r\n"
    "[ProFileGoalScore]\r\nGoalScore7=15\r\n";

TEST_F(ProblemIndexTest, KeysAreTheStemAndTheEntryNumber) {
  EXPECT_EQ(IndexKey("Title", 1), "Title1");
  EXPECT_EQ(IndexKey("StageTime", 9), "StageTime9");
  EXPECT_EQ(IndexKey("GoalScore", 20), "GoalScore20");
}

TEST_F(ProblemIndexTest, ReadsTheEntriesAsStored) {
  writeIni(plat::ToCp932(QString::fromUtf8(kStoredEntry)));
  const ProblemIndex index = ReadProblemIndex();
  EXPECT_EQ(index[1].Title, "たし算");
  EXPECT_EQ(index[1].Name, "sansu1.pro");
  EXPECT_EQ(index[1].IDNo, "");
  EXPECT_EQ(index[1].StageTime, "");
  const ProblemIndexEntry& seven = index[7];
  EXPECT_EQ(seven.Title, "かけ算");
  EXPECT_EQ(seven.Name, "kakezan.pro");  // sections compare without case
  EXPECT_EQ(seven.IDNo, "2468");
  EXPECT_EQ(seven.StageTime, "90");
  EXPECT_EQ(seven.GoalScore, "15");
  for (int n : {2, 8, 20}) EXPECT_TRUE(index[n].Title.isEmpty() && index[n].Name.isEmpty()) << n;
  EXPECT_THROW((void)index[21], plat::RunError);

  // The selection dialog reads the titles once and the file fields afresh.
  ProblemIndex fresh;
  ReadIndexTitles(fresh);
  EXPECT_EQ(fresh[7].Title, "かけ算");
  EXPECT_TRUE(fresh[7].Name.isEmpty());
  fresh[7].Title = "kept";
  ReadIndexFiles(fresh);
  EXPECT_EQ(fresh[7].Title, "kept");
  EXPECT_EQ(fresh[7].GoalScore, "15");
}

TEST_F(ProblemIndexTest, EntryNumbers) {
  const struct {
    QString typed;
    bool inRange;
    qint16 expected;
    bool refused;
  } cases[] = {
      {"1", true, 1, false},   {" 20 ", true, 20, false}, {"4.5", true, 4, false},
      {"5.5", true, 6, false}, {"0", true, 0, true},      {"21", true, 0, true},
      {"0", false, 0, false},  {"99", false, 99, false},  {"", false, 0, true},
      {"abc", false, 0, true}, {"40000", false, 0, true}, {"-1", true, 0, true},
  };
  for (const auto& c : cases) {
    qint16 n = 0;
    const QString failure = FailureOf([&] { n = EntryNumber(c.typed, c.inRange); });
    EXPECT_EQ(!failure.isEmpty(), c.refused) << c.typed.toStdString() << " " << c.inRange;
    if (c.refused) {
      EXPECT_TRUE(failure.contains(QStringLiteral("１から２０まで"))) << failure.toStdString();
    } else {
      EXPECT_EQ(n, c.expected) << c.typed.toStdString();
    }
  }
}

// The stage boxes are stored as the decimal text of the converted number;
// the texts as typed, the entry in memory without blanks around them.
TEST_F(ProblemIndexTest, SavesOneEntryAsTypedAndConverted) {
  const struct {
    QString typed;
    QString stored;
  } stages[] = {{"12.5", "12"}, {"13.5", "14"}, {"0090", "90"}, {" 7 ", "7"}, {"1", "1"}};
  for (const auto& c : stages) {
    writeIni(plat::ToCp932(QString::fromUtf8(kStoredEntry)));
    ProblemIndex index = ReadProblemIndex();
    SaveIndexEntry(index, 5, Boxes(c.typed, "0"));
    EXPECT_EQ(index[5].StageTime, c.stored) << c.typed.toStdString();
    EXPECT_EQ(key("ProFileOneStageTime", "StageTime5"), c.stored) << c.typed.toStdString();
  }
  ProblemIndex index = ReadProblemIndex();
  SaveIndexEntry(index, 20, Boxes("60", "-0"));
  EXPECT_EQ(index[20].Title, "New title");
  EXPECT_EQ(index[20].Name, "sub\\new.pro");
  EXPECT_EQ(index[20].IDNo, "777");
  EXPECT_EQ(index[20].GoalScore, "0");
  const QByteArray file = fileBytes("tavix.ini");
  EXPECT_TRUE(file.contains("Title20= New title \r\n")) << file.constData();
  EXPECT_TRUE(file.contains("Name20=sub\\new.pro\r\n"));
  EXPECT_TRUE(file.contains("IDNo20=777\r\n"));
  EXPECT_TRUE(file.contains("StageTime20=60\r\n"));
  EXPECT_TRUE(file.contains("GoalScore20=0\r\n"));
  // The other entries stay as they were.
  EXPECT_EQ(key("ProTitle", "Title7"), "かけ算");
  EXPECT_EQ(key("ProFileOneStageTime", "StageTime7"), "90");
}

// A stage box that is no number, or one a stage cannot run with, stops the
// save before anything is written; title, name and ID in memory are taken.
TEST_F(ProblemIndexTest, StageBoxesThatCannotBeUsedAreRefused) {
  const struct {
    QString stage, goal;
    QString says;
    QString stageAfter;  // the entry's stage time in memory after the refusal
  } cases[] = {
      {"", "10", "所用時間には数を入力して下さい。", "90"},
      {"abc", "10", "所用時間には数を入力して下さい。", "90"},
      {"9E99", "10", "所用時間には数を入力して下さい。", "90"},
      {"0", "10", "所用時間は１秒以上にして下さい。", "90"},
      {"-5", "10", "所用時間は１秒以上にして下さい。", "90"},
      {"30", "", "目標点数には数を入力して下さい。", "30"},
      {"30", "-1", "目標点数は０点以上にして下さい。", "30"},
  };
  for (const auto& c : cases) {
    writeIni(plat::ToCp932(QString::fromUtf8(kStoredEntry)));
    const QByteArray before = fileBytes("tavix.ini");
    ProblemIndex index = ReadProblemIndex();
    const QString failure = FailureOf([&] { SaveIndexEntry(index, 7, Boxes(c.stage, c.goal)); });
    EXPECT_TRUE(failure.contains(c.says))
        << c.stage.toStdString() << "/" << c.goal.toStdString() << ": " << failure.toStdString();
    EXPECT_EQ(fileBytes("tavix.ini"), before) << c.stage.toStdString();
    EXPECT_EQ(index[7].Title, "New title");
    EXPECT_EQ(index[7].StageTime, c.stageAfter);
    EXPECT_EQ(index[7].GoalScore, "15");
  }
}

TEST_F(ProblemIndexTest, StageValuesAStageCanRunWith) {
  EXPECT_EQ(UsableStageTime(1), 1);
  EXPECT_EQ(UsableStageTime(32767), 32767);
  EXPECT_EQ(UsableGoalScore(0), 0);
  EXPECT_THROW(UsableStageTime(0), plat::RunError);
  EXPECT_THROW(UsableStageTime(-32768), plat::RunError);
  EXPECT_THROW(UsableGoalScore(-1), plat::RunError);
}

// A program folder nobody may write to: the save says so and the file stays.
TEST_F(ProblemIndexTest, ReadOnlyFolderIsReportedAndKeepsTheFile) {
  writeIni(plat::ToCp932(QString::fromUtf8(kStoredEntry)));
  const QByteArray before = fileBytes("tavix.ini");
  const QString folder = dir.path();
  const int code = testing_support::RunUnprivileged(folder, [&] {
    const auto mode = QFile::permissions(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    ProblemIndex index = ReadProblemIndex();
    const QString failure = FailureOf([&] { SaveIndexEntry(index, 7, Boxes("60", "10")); });
    QFile::setPermissions(folder, mode);
    if (!failure.contains(QStringLiteral("tavix.ini に書き込めません。"))) return 1;
    return failure.contains(QStringLiteral("保存されていません")) ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(fileBytes("tavix.ini"), before);
}

// The disk fills after the title was written: the title goes back, so the
// file never pairs the new title with the old file name.
TEST_F(ProblemIndexTest, FullDiskPartWayPutsTheEntryBack) {
  writeIni(plat::ToCp932(QString::fromUtf8(kStoredEntry)));
  const QByteArray before = fileBytes("tavix.ini");
  const IndexBoxes boxes{"かけ算九九（２年）", "kakezan2.pro", "2468", "90", "15"};
  // Room for the longer title, not for the longer name after it.
  const long titleGrows = plat::ToCp932(boxes.title).size() - plat::ToCp932("かけ算").size();
  const long limit = before.size() + titleGrows;
  const int code = testing_support::RunWithFileSizeLimit(limit, [&] {
    ProblemIndex index = ReadProblemIndex();
    const QString failure = FailureOf([&] { SaveIndexEntry(index, 7, boxes); });
    return failure.contains(QStringLiteral("保存されていません")) ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(fileBytes("tavix.ini"), before);
}

TEST_F(ProblemIndexTest, ChooserGivesNamesBelowTheProgramFolderOnly) {
  plat::CommonDialog dialog;
  EXPECT_EQ(ChooseIndexFile(dialog), "");  // a first cancel: no file yet
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(files.requests()[0].filter, QStringLiteral("問題ﾌｧｲﾙ (*.Pro)|*.Pro"));
  EXPECT_EQ(files.requests()[0].initDir, gAppDir);

  files.queueFileName(gAppDir + "sub\\a.pro");
  EXPECT_EQ(ChooseIndexFile(dialog), "sub\\a.pro");
  EXPECT_EQ(ChooseIndexFile(dialog), "sub\\a.pro");  // a cancel gives the last file again
  files.queueFileName(gAppDir.toUpper() + "B.PRO");  // the folder's name in another case
  EXPECT_EQ(ChooseIndexFile(dialog), "B.PRO");

  // Elsewhere there is no name relative to the program folder.
  files.queueFileName("Z:\\elsewhere\\c.pro");
  const QString failure = FailureOf([&] { ChooseIndexFile(dialog); });
  EXPECT_TRUE(failure.contains(QStringLiteral("プログラムのフォルダーの外")))
      << failure.toStdString();
  EXPECT_TRUE(failure.contains(gAppDir));
  EXPECT_EQ(ChooseIndexFile(dialog), "B.PRO");  // the refused file is not remembered
}

// The settings shipped in the program folder register its sample files, so
// that a learner picks one by its title at once: each named file is there,
// and an entry's ID is the file's own, so it opens without the question.
TEST_F(ProblemIndexTest, TheBundledIndexOpensTheBundledFiles) {
  const QDir program(qEnvironmentVariable("HAKURO_PROGRAM_DIR"));
  ASSERT_TRUE(program.exists("tavix.ini"));
  QFile ini(program.filePath("tavix.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  writeIni(ini.readAll());
  const ProblemIndex index = ReadProblemIndex();
  int registered = 0;
  bool withStageValues = false;
  for (int n = 1; n <= kIndexEntries; ++n) {
    const ProblemIndexEntry& entry = index[n];
    if (entry.Name.isEmpty()) continue;
    ++registered;
    EXPECT_FALSE(entry.Title.isEmpty()) << n;
    QFile file(program.filePath(entry.Name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.Name.toStdString();
    dir.write(entry.Name, file.readAll());
    gIndexID = entry.IDNo;
    ui.clear();
    EXPECT_EQ(OpenProblemFileForTest(gAppDir + entry.Name), -1) << n;
    EXPECT_TRUE(ui.asked().empty()) << n;
    EXPECT_EQ(gProID, entry.IDNo) << n;
    plat::CloseAllFiles();
    if (!entry.StageTime.isEmpty()) {
      withStageValues = true;
      EXPECT_NO_THROW(UsableStageTime(plat::ConvertInt16(entry.StageTime))) << n;
      EXPECT_NO_THROW(UsableGoalScore(plat::ConvertInt16(entry.GoalScore))) << n;
    }
  }
  EXPECT_EQ(registered, 2);
  EXPECT_TRUE(withStageValues);
}

}  // namespace
