// Many copies of the program saving to one shared score file at once.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <set>

#include "app/core/globals.h"
#include "app/results/results_globals.h"
#include "app/results/score_file.h"
#include "platform/files/win_path.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kCopies = 8;
constexpr int kSavesEach = 200;
const char* kChildVar = "HAKURO_SCORE_SAVER";  // "<host path>|<copy number>"

// One copy of the program: saves kSavesEach scores, trying again whenever
// the file is busy, as a learner would after the busy message.
TEST(ScoreSaverChild, SavesItsScores) {
  const QString role = qEnvironmentVariable(kChildVar);
  // In a plain run of the suite the variable is unset, and without this skip there would be no
  // path to split below.
  if (role.isEmpty()) GTEST_SKIP() << "runs only as a child of the stress test";
  const QStringList parts = role.split('|');
  plat::FakeUiHost ui;
  gCrLf = "\r\n";
  gScorePath = plat::ToWinPath(parts[0]);
  gScore = BlankScoreRecord();
  // The copy's name and the points together identify one save, for instance copy3 with 17 points,
  // which lets the parent spot a lost or doubled record.
  gScore.LearnerName = "copy" + parts[1];
  for (int seq = 1; seq <= kSavesEach; ++seq) {
    gScore.Points = static_cast<qint16>(seq);
    // The loop is left by the success title. Any title other than that or a save error fails the
    // test, and the attempt limit keeps a file that stays busy from hanging the child.
    for (int attempt = 0;; ++attempt) {
      ui.clear();
      SaveScore();
      ASSERT_EQ(ui.asked().size(), 1u);
      if (ui.asked()[0].title == QStringLiteral("ミトラ 工房")) break;
      ASSERT_TRUE(ui.asked()[0].title.startsWith(QStringLiteral("保存エラー("))) << attempt;
      ASSERT_LT(attempt, 100000);
      // Waits between 200 and 1100 microseconds, varying with the attempt so that the copies are
      // less likely to retry in step.
      QThread::usleep(200 + (attempt % 7) * 150);
    }
    ASSERT_EQ(ui.asked()[0].text, QStringLiteral("成績の保存が完了しました。"));
  }
}

TEST(ScoreSaveStressTest, EightCopiesSavingAtOnceLoseNothing) {
  testing_support::TempDir dir;
  const QString file = dir.path("shared.dat");
  std::vector<std::unique_ptr<QProcess>> copies;
  for (int i = 1; i <= kCopies; ++i) {
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVar, file + "|" + QString::number(i));
    copy->setProcessEnvironment(env);
    copy->setProcessChannelMode(QProcess::MergedChannels);
    // Each copy is this same test binary, limited to the saver test, so the saves compete between
    // real processes and not between threads.
    copy->start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ScoreSaverChild.SavesItsScores"});
    copies.push_back(std::move(copy));
  }
  // Waiting begins after all copies have been started; waiting inside the loop above would run
  // them one after another.
  for (auto& copy : copies) {
    ASSERT_TRUE(copy->waitForFinished(110000));  // saves are synced: slow on a busy disk
    EXPECT_EQ(copy->exitCode(), 0) << copy->readAll().toStdString();
  }
  QFile shared(file);
  ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
  const QByteArray bytes = shared.readAll();
  // 8 * 200 * 58 = 92800 bytes. Two copies writing to the same place would leave the file shorter.
  ASSERT_EQ(bytes.size(), kCopies * kSavesEach * kScoreRecordSize);
  std::set<std::pair<QString, int>> seen;
  for (qsizetype at = 0; at < bytes.size(); at += kScoreRecordSize) {
    const auto record = DecodeScoreRecord(bytes.mid(at, kScoreRecordSize));
    ASSERT_TRUE(record.has_value());
    const QString name = record->LearnerName.trimmed();
    ASSERT_TRUE(name.startsWith("copy")) << at;
    ASSERT_TRUE(record->StudyTime.trimmed().endsWith(QStringLiteral("分"))) << at;
    // A pair seen twice makes insert report false. Together with the exact size, this means no
    // save was doubled in place of another.
    ASSERT_TRUE(seen.insert({name, record->Points}).second) << name.toStdString();
  }
  EXPECT_EQ(seen.size(), size_t(kCopies * kSavesEach));
}

// One copy saves while another searches and ranks over and over: a reader is
// never the reason a save fails, and never reads a record still being written.
TEST(ScoreSaveStressTest, ReadersNeverMakeASaveFail) {
  testing_support::TempDir dir;
  gCrLf = "\r\n";
  gScorePath = plat::ToWinPath(dir.path("shared.dat"));
  // Closing the write end of stop tells the reader to finish; ready carries one byte back once the
  // reader has done a full pass.
  int stop[2], ready[2];
  ASSERT_EQ(::pipe(stop), 0);
  ASSERT_EQ(::pipe(ready), 0);
  // The child inherits the path set above. It has to close its own copy of stop's write end, or
  // the parent's close would not end the loop.
  const pid_t reader = testing_support::ForkChild([&] {
    ::close(stop[1]);
    plat::FakeUiHost ui;
    qint32 seen = 0;
    int wrong = 0;  // reads refused, or records seen torn or lost
    // With a zero timeout poll returns 0 while the pipe is quiet, and 1 once the parent's close
    // hangs it up.
    for (pollfd p = {stop[0], POLLIN, 0}; ::poll(&p, 1, 0) == 0;) {
      ui.clear();
      SearchScores("*");
      MakeRanking();
      // Setting the descriptor to -1 after the write makes this a one-time signal.
      if (ready[1] >= 0 && ::write(ready[1], "r", 1) == 1) ready[1] = -1;
      // Saves add records, so a hit count lower than an earlier one means that records went
      // missing from view.
      if (!ui.asked().empty() || gHitCount < seen) ++wrong;
      seen = std::max(seen, gHitCount);
      for (int i = 1; i <= std::min(gHitCount, 20); ++i) {
        if (gRank[i].LearnerName.trimmed() != "copy" ||
            !gRank[i].StudyTime.trimmed().endsWith(QStringLiteral("分"))) {
          ++wrong;
        }
      }
    }
    // An exit status keeps eight bits, so 256 errors without the cap would look like 0.
    return std::min(wrong, 100);
  });
  ::close(stop[0]);
  ::close(ready[1]);
  char note = 0;
  ASSERT_EQ(::read(ready[0], &note, 1), 1);  // reading before the first save
  ::close(ready[0]);
  plat::FakeUiHost ui;
  gScore = BlankScoreRecord();
  gScore.LearnerName = "copy";
  int refused = 0;
  for (int seq = 1; seq <= kSavesEach; ++seq) {
    gScore.Points = static_cast<qint16>(seq);
    ui.clear();
    SaveScore();
    ASSERT_EQ(ui.asked().size(), 1u);
    // There is no retry here, unlike in the saver child: a single refusal counts.
    if (ui.asked()[0].text != QStringLiteral("成績の保存が完了しました。")) ++refused;
  }
  ::close(stop[1]);
  EXPECT_EQ(testing_support::WaitChild(reader), 0);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(QFileInfo(dir.path("shared.dat")).size(), kSavesEach * kScoreRecordSize);
}

}  // namespace
