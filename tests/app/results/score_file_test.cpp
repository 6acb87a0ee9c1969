/*
 * Checks how scores are saved, searched and ranked in a file of fixed 58-byte records. SaveScore
 * stamps gScore and appends it, SearchScores fills gHitList and gHitCount with the records whose
 * codes match a pattern, and MakeRanking fills gRank with the best twenty. The functions share the
 * globals gScorePath and gScoreFileOpen, and they report trouble in message boxes, which a fake
 * host collects. Much of the code is about saves that fail, collide or are killed half way, and
 * what later calls make of the file.
 */
#include "app/results/score_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/core/globals.h"
#include "app/results/like_pattern.h"
#include "app/results/results_globals.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/time/clock.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/support/child_process.h"
#include "tests/support/program_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"
#include "tests/support/temp_dir.h"

namespace {

const QString kBusy =
    QStringLiteral("他のユーザーが成績を保存中です！\r\nもう一度やり直して下さい！");

class ScoreFileTest : public ::testing::Test {
 protected:
  // The globals are reset before the program folder is set up, and the score paths come last
  // because they are built from gAppDir.
  void SetUp() override {
    ResetCoreGlobals();
    ResetResultsGlobals();
    folder_.emplace(dir.path());
    gScoreDir = gAppDir;
    gCrLf = "\r\n";
    gScorePath = gAppDir + "unit.dat";
  }
  // The default reader comes back first, so a test that swapped in a failing one cannot affect the
  // next. Open files are closed before the program folder is given up.
  void TearDown() override {
    SetScoreRecordsReader(nullptr);
    plat::CloseAllFiles();
    folder_.reset();
  }

  static ScoreRecord Score(const QString& code, qint16 points) {
    ScoreRecord r = BlankScoreRecord();
    r.LearnerCode = code;
    r.Points = points;
    return r;
  }
  // Replaces the whole file, so a test can call it again to start over with other records.
  void writeScores(const std::vector<ScoreRecord>& records) {
    QByteArray bytes;
    for (const auto& r : records) bytes += EncodeScoreRecord(r);
    dir.write("unit.dat", bytes);
  }
  QByteArray fileBytes() const { return dir.read("unit.dat"); }
  std::vector<qint32> hitRecords() const {
    std::vector<qint32> recs;
    for (const HitEntry& hit : gHitList) recs.push_back(hit.RecNo);
    return recs;
  }
  // gRank counts from 1 and has a 21st entry, which is left out here.
  std::vector<qint16> rankedPoints() const {
    std::vector<qint16> points;
    for (int i = 1; i <= 20; ++i) points.push_back(gRank[i].Points);
    return points;
  }

  // The temporary folder is declared before folder_, which is built on its path, and so outlives
  // it.
  testing_support::TempDir dir;
  plat::FakeUiHost ui;
  // The clock stands still, so the date stamped on a saved record is known.
  plat::ScopedClock clock_{[] { return QDateTime(QDate(2026, 12, 21), QTime(9, 30)); }};
  std::optional<testing_support::ScopedProgramFolder> folder_;
};

TEST_F(ScoreFileTest, ScorePathFollowsTheProblemFile) {
  // Takes the place of the fixture's folder for this test, so that the paths can be written in
  // Windows form.
  const testing_support::ScopedProgramFolder app(testing_support::WinFolder{"C:\\App\\"});
  const struct {
    QString scoreDir, problem, score;
  } cases[] = {
      {"D:\\Scores\\", "C:\\App\\math\\unit1.pro", "D:\\Scores\\math\\unit1.dat"},
      {"D:\\Scores\\", "C:\\App\\unit.old\\test.pro", "D:\\Scores\\unit.dat"},
      {"D:\\Scores\\", "C:\\App\\a.b.pro", "D:\\Scores\\a.dat"},
      {"D:\\Scores\\", "E:\\other\\far.pro", "D:\\Scores\\far.dat"},
      // No score folder (the settings could not be read): the program folder.
      {"", "C:\\App\\math\\unit1.pro", "C:\\App\\math\\unit1.dat"},
      {"", "E:\\other\\far.pro", "C:\\App\\far.dat"},
  };
  // The part of the path below the program folder is kept under the score folder and cut at its
  // first dot, wherever that is: unit.old\test.pro becomes unit.dat. A problem file from elsewhere
  // keeps its file name alone.
  for (const auto& c : cases) {
    gScoreDir = c.scoreDir;
    EXPECT_EQ(GetScoreFilePath(c.problem), c.score) << c.problem.toStdString();
  }
  // Without a dot there is nowhere to cut, and the call fails instead of returning a path.
  EXPECT_EQ(testing_support::ErrorOf([] { GetScoreFilePath("C:\\App\\noext"); }),
            plat::err::kBadCall);
}

TEST_F(ScoreFileTest, SaveAppendsTheStampedRecord) {
  gScore = Score("20305", 12);
  gScore.LearnerName = QStringLiteral("山田");
  const struct {
    qint16 seconds;
    QString time;
  } cases[] = {
      {125, QStringLiteral("2分")}, {59, QStringLiteral("0分")}, {3600, QStringLiteral("60分")}};
  int saved = 0;
  // Study time is stored in whole minutes, rounded down: 125 seconds give 2, and 59 give 0. Hours
  // are not split off, so 3600 seconds give 60 minutes.
  for (const auto& c : cases) {
    gStudySec = c.seconds;
    SaveScore();
    ++saved;
    EXPECT_EQ(gScore.StudyTime, c.time);
    EXPECT_EQ(fileBytes().size(), 58 * saved);
    // The newest record is the last 58 bytes, since saving appends.
    const auto back = DecodeScoreRecord(fileBytes().right(58));
    EXPECT_EQ(back->StudyDate.trimmed(), QStringLiteral("2026年12月21日"));
    EXPECT_EQ(back->StudyTime.trimmed(), c.time);
    EXPECT_EQ(back->Points, 12);
  }
  ASSERT_EQ(ui.asked().size(), 3u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("成績の保存が完了しました。"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbInformation);
  EXPECT_EQ(gScoreFileOpen, 0);
}

TEST_F(ScoreFileTest, SaveAfterATornRecordWritesTheNextWholeOne) {
  dir.write("unit.dat", QByteArray(203, 'x'));  // 3.5 records count as 4
  // The half record keeps its place as number 4, so the new one becomes number 5 and ends at 5 *
  // 58 = 290 bytes.
  SaveScore();
  EXPECT_EQ(fileBytes().size(), 5 * 58);
}

TEST_F(ScoreFileTest, SaveIntoAMissingFolderShowsTheFailure) {
  gScorePath = gAppDir + "math\\unit1.dat";
  SaveScore();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, plat::ErrorDescription(plat::err::kPathNotFound));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  // Saving reports the missing folder and does not create it.
  EXPECT_FALSE(QFileInfo(dir.path("math")).exists());
  EXPECT_EQ(gScoreFileOpen, 0);
}

// Holds a write lock on the score file from another process until told to stop.
class LockHolder {
 public:
  // Forks a child that takes the lock and then waits. One pipe carries the child's result to the
  // parent, the other the parent's order to finish. A real second process is used because the lock
  // has to belong to another program.
  explicit LockHolder(const QString& hostPath) {
    int ready[2], done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(QFile::encodeName(hostPath).constData(), O_RDWR | O_CREAT, 0644);
      // Zeroing the struct matters twice: a length of 0 locks the file to its end, and this kind
      // of lock requires the process id field to be 0.
      struct flock lock = {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      const char ok = fcntl(fd, F_OFD_SETLK, &lock) == 0 ? '1' : '0';
      (void)!write(ready[1], &ok, 1);
      // Blocks until the destructor writes. The lock lasts as long as the child keeps the
      // descriptor open.
      char c;
      (void)!read(done[0], &c, 1);
      // Leaves without running the exit handlers and static destructors that the child inherited
      // from the test program.
      _exit(0);
    }
    // Waits for the child's report, so locked() is settled once the constructor returns. If
    // nothing arrives, the answer stays no.
    char ok = '0';
    (void)!read(ready[0], &ok, 1);
    locked_ = ok == '1';
    done_ = done[1];
  }
  ~LockHolder() {
    if (pid_ <= 0) return;
    (void)!write(done_, "x", 1);
    // Once the child has ended its lock is gone, so a save after this object's scope finds the
    // file free.
    waitpid(pid_, nullptr, 0);
  }
  bool locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  int done_ = -1;
  bool locked_ = false;
};

// Only two saves at once collide: a search or a ranking reads what the other
// program had saved before it took its lock, and is no reason to refuse a save.
TEST_F(ScoreFileTest, OnlyASaveIsRefusedWhileAnotherProgramSaves) {
  writeScores({Score("1", 5)});
  {
    LockHolder other(dir.path("unit.dat"));
    ASSERT_TRUE(other.locked());
    SaveScore();
    SearchScores("*");
    MakeRanking();
  }
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, kBusy);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("保存エラー(70)"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
  EXPECT_EQ(fileBytes().size(), 58);  // nothing added
  // The search and the ranking both read the record despite the lock, and the single message above
  // came from the save.
  EXPECT_EQ(hitRecords(), std::vector<qint32>{1});
  EXPECT_EQ(gRank[1].Points, 5);
  EXPECT_EQ(gScoreFileOpen, 0);
  SaveScore();  // free again
  EXPECT_EQ(fileBytes().size(), 116);
}

// 70 records (4060 bytes) and a file size limit of 4096 bytes: the next
// record is cut after 36 of its 58 bytes.
constexpr int kCutAfter = 70;
constexpr long kCutLimit = 4096;
using testing_support::AtLimit;
using testing_support::RunWithFileSizeLimit;

TEST_F(ScoreFileTest, SaveOnAFullDiskAddsNothing) {
  writeScores(std::vector<ScoreRecord>(kCutAfter, Score("1", 5)));
  // Reports back through its return value: 0 when just the disk-full message was shown and the
  // file was closed, 1 otherwise.
  const auto saveOnAFullDisk = [this] {
    SaveScore();
    const bool shown = ui.asked().size() == 1 &&
                       ui.asked()[0].text == plat::ErrorDescription(plat::err::kDiskFull) &&
                       ui.asked()[0].title == QStringLiteral("ミトラ 工房");
    return shown && gScoreFileOpen == 0 ? 0 : 1;
  };
  EXPECT_EQ(RunWithFileSizeLimit(kCutLimit, AtLimit::kFail, saveOnAFullDisk), 0);
  // The 36 bytes that did fit have been taken away again, so the file ends on a whole record.
  EXPECT_EQ(fileBytes().size(), kCutAfter * 58);
  gScore = Score("2", 9);
  SaveScore();  // the next save goes right after the last whole record
  EXPECT_EQ(fileBytes().size(), (kCutAfter + 1) * 58);
  EXPECT_EQ(DecodeScoreRecord(fileBytes().right(58))->Points, 9);
}

// A save killed part way leaves a torn record that no search or ranking
// reads, and that the next save undoes before it appends.
TEST_F(ScoreFileTest, ASaveKilledPartWayIsNeverRead) {
  std::vector<ScoreRecord> saved;
  for (int i = 0; i < kCutAfter; ++i) saved.push_back(Score("1", qint16(i)));
  writeScores(saved);
  gScore = Score("1", 999);
  const auto killedSaving = [] {
    SaveScore();
    return 0;
  };
  ASSERT_EQ(RunWithFileSizeLimit(kCutLimit, AtLimit::kDie, killedSaving), -1);
  // Here the process died before it could tidy up, so 36 bytes of record 71 remain after the 70
  // whole ones.
  ASSERT_EQ(fileBytes().size(), qint64(kCutLimit));
  SearchScores("*");
  EXPECT_EQ(gHitCount, kCutAfter);
  MakeRanking();
  // The saved points run from 0 to 69, so 69 at the top shows that the torn record's 999 was not
  // taken in.
  EXPECT_EQ(gRank[1].Points, kCutAfter - 1);
  EXPECT_TRUE(ui.asked().empty());
  SaveScore();
  // The torn bytes are replaced, not counted as a record: the result is 71 records, where keeping
  // them would give 72.
  EXPECT_EQ(fileBytes().size(), (kCutAfter + 1) * 58);
  EXPECT_EQ(DecodeScoreRecord(fileBytes().right(58))->Points, 999);
  // Saving leaves no helper file beside the score file, not even a hidden one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"unit.dat"});
}

TEST_F(ScoreFileTest, SaveWhileThisProgramHoldsTheFileIsBusyToo) {
  const qint16 mine = plat::FreeFile();
  // The test opens the file itself with a write lock, so the collision is between two file numbers
  // of one program. The busy text must be the same, while the error number in the title is left
  // open.
  plat::OpenRandom(mine, gScorePath, 58, plat::FileShare::kWriteLock);
  SaveScore();
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, kBusy);
  EXPECT_TRUE(ui.asked()[0].title.startsWith(QStringLiteral("保存エラー(")));
  plat::CloseFile(mine);
}

TEST_F(ScoreFileTest, SearchListsMatchesByCodeInFileOrder) {
  writeScores({Score("20305", 1), Score("", 2), Score("10101", 3), Score("20305", 4), Score("2", 5),
               Score("3A1", 6), Score("20101", 7)});
  SearchScores("*");
  // Codes sort by number, not as text: the empty code counts as 0, then come 2, 10101, 20101 and
  // 20305. Records 1 and 4 share a code and keep their file order, and 3A1 goes last because it is
  // no number.
  EXPECT_EQ(hitRecords(), (std::vector<qint32>{2, 5, 3, 7, 1, 4, 6}));
  EXPECT_EQ(gHitList[0].CodeNum, 0);
  EXPECT_EQ(gHitList.back().CodeNum, kNonNumericCode);
  EXPECT_EQ(gHitCount, 7);
  const struct {
    QString pattern;
    std::vector<qint32> records;
  } cases[] = {{"2", {5}}, {"2*", {5, 7, 1, 4}}, {"2??05", {1, 4}}, {"235", {}}, {"[!2]*", {3, 6}}};
  // An empty code matches * but not [!2]*, which needs at least one character, so record 2 is
  // missing from the last case.
  for (const auto& c : cases) {
    SearchScores(c.pattern);
    EXPECT_EQ(hitRecords(), c.records) << c.pattern.toStdString();
  }
}

// Many learners (more codes than the search first makes room for), codes
// written in several ways, against a plain stable sort of the matches.
TEST_F(ScoreFileTest, SearchOfManyCodesAgreesWithAPlainSort) {
  std::vector<ScoreRecord> records;
  for (int i = 0; i < 3000; ++i) {
    // The numbers repeat every 700 records and the spelling repeats with them, so each code turns
    // up at least four times and the order among equals is really tested.
    const int n = (i * 7919) % 700;
    QString code = QString::number(n);
    if (i % 5 == 1) code = QStringLiteral("0") + code;
    if (i % 7 == 2) code = QStringLiteral(" ") + code;
    if (n % 97 == 0) code = QStringLiteral("%1A").arg(n % 10);
    records.push_back(Score(code, 0));
  }
  writeScores(records);
  for (const QString pattern :
       {QStringLiteral("*"), QStringLiteral("1*"), QStringLiteral("*[05]")}) {
    std::vector<HitEntry> expected;
    for (size_t i = 0; i < records.size(); ++i) {
      // Codes are trimmed before they are matched, so a leading blank does not keep " 15" from
      // matching 1*. Record numbers count from 1, hence i + 1.
      const QString code = records[i].LearnerCode.trimmed();
      if (LikePattern(pattern).matches(code)) expected.push_back({qint32(i + 1), CodeNumber(code)});
    }
    // The sort must be stable, since equal codes are expected in file order.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const HitEntry& a, const HitEntry& b) { return a.CodeNum < b.CodeNum; });
    SearchScores(pattern);
    ASSERT_EQ(gHitList.size(), expected.size()) << pattern.toStdString();
    EXPECT_EQ(gHitCount, qint32(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
      ASSERT_EQ(gHitList[k].RecNo, expected[k].RecNo) << pattern.toStdString() << " hit " << k;
      ASSERT_EQ(gHitList[k].CodeNum, expected[k].CodeNum) << pattern.toStdString() << " hit " << k;
    }
  }
}

TEST_F(ScoreFileTest, NoScoreFileYetFindsNothingAndLeavesAnEmptyFile) {
  SearchScores("*");
  EXPECT_EQ(gHitCount, 0);
  MakeRanking();
  EXPECT_EQ(rankedPoints(), std::vector<qint16>(20, 0));
  // Unused ranks hold blank records, with the name padded to its full 20 bytes.
  EXPECT_EQ(gRank[1].LearnerName, QString(20, u' '));
  EXPECT_TRUE(QFileInfo(dir.path("unit.dat")).isFile());
  EXPECT_EQ(fileBytes().size(), 0);
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(ScoreFileTest, RankingKeepsTheBestTwentyEarlierFirst) {
  writeScores({Score("1", 50), Score("2", 70), Score("3", 50)});
  MakeRanking();
  EXPECT_EQ(gRank[1].LearnerCode.trimmed(), "2");
  EXPECT_EQ(gRank[2].LearnerCode.trimmed(), "1");
  EXPECT_EQ(gRank[3].LearnerCode.trimmed(), "3");
  EXPECT_EQ(gRank[4].Points, 0);

  // 21 records: the last ties the lowest of the first 20 and stays out.
  std::vector<ScoreRecord> many;
  // Code 1 gets 11 points and code 20 gets 30, so the file is in rising order and the ranking has
  // to turn it round.
  for (int i = 1; i <= 20; ++i) many.push_back(Score(QString::number(i), qint16(10 + i)));
  many.push_back(Score("21", 11));
  writeScores(many);
  MakeRanking();
  EXPECT_EQ(gRank[20].LearnerCode.trimmed(), "1");
  EXPECT_EQ(gRank[1].LearnerCode.trimmed(), "20");

  // Against a plain stable sort on a file with many ties.
  many.clear();
  // The points take just 23 values, about 13 records each, so the cut after twenty falls inside a
  // group of ties. Which of them get in depends on file order.
  for (int i = 0; i < 300; ++i) many.push_back(Score(QString::number(i), qint16((i * 37) % 23)));
  writeScores(many);
  MakeRanking();
  std::vector<ScoreRecord> sorted = many;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ScoreRecord& a, const ScoreRecord& b) { return a.Points > b.Points; });
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(gRank[i].LearnerCode.trimmed(), sorted[i - 1].LearnerCode) << i;
  }
}

// Reads the first chunk of a scan, then fails as a broken disk does.
void FailAfterTheFirstChunk(qint16 fileNo, qint32 first, qint32 count, QByteArray& into) {
  // Record numbers start at 1, so a chunk with a higher first record is the second or a later one.
  if (first > 1) throw plat::RunError(plat::err::kDeviceIo);
  plat::GetRecords(fileNo, first, count, into);
}

TEST_F(ScoreFileTest, RankingThatFailsPartWayKeepsWhatItRanked) {
  std::vector<ScoreRecord> records;
  for (int i = 0; i < kScoreScanChunk; ++i) {
    records.push_back(Score(QString::number(i), qint16((i * 37) % 1000)));
  }
  std::vector<ScoreRecord> firstChunk = records;
  // These would fill the whole ranking if they were read, so their absence proves that the scan
  // stopped after one chunk.
  for (int i = 0; i < 20; ++i) records.push_back(Score("late", 5000));  // never read
  writeScores(records);
  // Swaps the reader for the whole program; TearDown puts the default back.
  SetScoreRecordsReader(FailAfterTheFirstChunk);
  MakeRanking();

  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, plat::ErrorDescription(plat::err::kDeviceIo));
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  std::stable_sort(firstChunk.begin(), firstChunk.end(),
                   [](const ScoreRecord& a, const ScoreRecord& b) { return a.Points > b.Points; });
  // The records read before the failure are ranked in full, as if the file had ended there.
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(gRank[i].LearnerCode.trimmed(), firstChunk[i - 1].LearnerCode) << i;
    EXPECT_EQ(gRank[i].Points, firstChunk[i - 1].Points) << i;
  }
  // The entry past the twentieth must be blank even when the scan breaks off.
  EXPECT_EQ(gRank[21].Points, 0);
}

}  // namespace
