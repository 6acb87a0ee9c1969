// A copy of the program killed at random moments while it saves problems,
// deletes them and saves scores. After each kill every operation it finished
// is on disk whole, the one it was in the middle of is there wholly or not at
// all, and no work file is left once the files have been opened again.
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <optional>
#include <random>

#include "app/core/globals.h"
#include "app/core/problem_store.h"
#include "app/results/results_globals.h"
#include "app/results/score_file.h"
#include "platform/time/clock.h"
#include "tests/app/core/problem_fixture.h"
#include "tests/support/child_process.h"

namespace {

constexpr int kKills = 300;
constexpr int kLongestWorkMicros = 4000;  // after its first operation began

// What the copy tells the test: each operation as it begins, then 'D' when
// it is done, or 'E' when it went wrong.
struct Note {
  char kind = 0;  // 'P' save problem n, 'X' delete problem n, 'S' save a score
  qint16 n = 0;
  qint32 tag = 0;
};

ProblemRecord ProblemOf(qint16 n, qint32 tag) {
  ProblemRecord r = ClearedProblemRecord(QString());
  r.ProNo = n;
  for (int i = 0; i < kProblemLines; ++i) {
    r.ProLine[i] = QStringLiteral("%1 の %2 行目").arg(tag).arg(i);
  }
  for (int i = 0; i < kProblemAnswers; ++i) r.ProAns[i] = float(tag % 1000 + i);
  r.AnsNum = kProblemAnswers;
  return r;
}

ScoreRecord ScoreOf(qint32 tag) {
  ScoreRecord r = BlankScoreRecord();
  r.LearnerName = QStringLiteral("k%1").arg(tag);
  r.Points = static_cast<qint16>(tag % 30000);
  r.StudyDate = plat::LongDateText(QDate(2026, 12, 21));
  r.StudyTime = QStringLiteral("0分");
  return r;
}

// The files as the finished operations left them, record by record.
struct Files {
  std::vector<QByteArray> problems, scores;

  Files after(const Note& note) const {
    Files next = *this;
    if (note.kind == 'P') {
      const QByteArray record = EncodeProblemRecord(ProblemOf(note.n, note.tag));
      if (note.n > qsizetype(next.problems.size())) {
        next.problems.push_back(record);
      } else {
        next.problems[note.n - 1] = record;
      }
    } else if (note.kind == 'X') {
      next.problems.erase(next.problems.begin() + (note.n - 1));
    } else {
      next.scores.push_back(EncodeScoreRecord(ScoreOf(note.tag)));
    }
    return next;
  }
  static QByteArray Joined(const std::vector<QByteArray>& records) {
    QByteArray bytes;
    for (const QByteArray& r : records) bytes += r;
    return bytes;
  }
  bool matches(const QByteArray& problemBytes, const QByteArray& scoreBytes) const {
    return problemBytes == Joined(problems) && scoreBytes == Joined(scores);
  }
};

class WriteKillTest : public ProblemFixture {
 protected:
  void SetUp() override {
    ProblemFixture::SetUp();
    for (qint16 n = 1; n <= 5; ++n) {
      files_.problems.push_back(EncodeProblemRecord(ProblemOf(n, n)));
    }
    dir.write("k.pro", Files::Joined(files_.problems));
    gProPath = gAppDir + "k.pro";
    gScorePath = gAppDir + "k.dat";
  }

  // The copy: opens the problem file, then saves, deletes and saves scores
  // until it is killed.
  int runCopy(int notes, qint32 firstTag) {
    std::mt19937 random(firstTag);
    auto tell = [notes](const Note& note) {
      return ::write(notes, &note, sizeof note) == sizeof note;
    };
    if (OpenProblemFile(view, gProPath) != -1) return 10;
    for (qint32 tag = firstTag;; ++tag) {
      const qint16 count = gProCount;
      const unsigned pick = random() % 10;
      Note note{'S', 0, tag};
      if (count < 3 || (pick < 3 && count < 12)) {
        note = {'P', qint16(count + 1), tag};
      } else if (pick < 5) {
        note = {'P', qint16(1 + random() % count), tag};
      } else if (pick < 7) {
        note = {'X', qint16(1 + random() % count), tag};
      }
      if (!tell(note)) return 11;
      ui.clear();
      bool done = false;
      if (note.kind == 'P') {
        const ProblemRecord r = ProblemOf(note.n, tag);
        for (int i = 0; i < kProblemLines; ++i) view.lines[i] = r.ProLine[i];
        for (int i = 0; i < kProblemAnswers; ++i) view.answers[i] = QString::number(r.ProAns[i]);
        gProNo = note.n;
        SaveProblem(view, note.n);
        done = ui.asked().empty() && gProCount == std::max(count, note.n);
      } else if (note.kind == 'X') {
        gProNo = note.n;
        ui.queueAnswer(plat::vbYes);
        DeleteProblem(view);
        done = ui.asked().size() == 1 && gProFileOpen == -1 && gProCount == count - 1;
      } else {
        gScore = ScoreOf(tag);
        SaveScore();
        done = ui.asked().size() == 1 &&
               ui.asked()[0].text == QStringLiteral("成績の保存が完了しました。");
      }
      if (!tell({done ? 'D' : 'E', 0, tag})) return 12;
      if (!done) return 13;
    }
  }

  // The next note of the copy; none once it has ended.
  static std::optional<Note> readNote(int fd) {
    Note note;
    if (::read(fd, &note, sizeof note) != sizeof note) return std::nullopt;
    return note;
  }

  Files files_;
  plat::ScopedClock clock_{[] { return QDateTime(QDate(2026, 12, 21), QTime(9, 30)); }};
};

TEST_F(WriteKillTest, EveryFinishedWriteSurvivesAKillAndNothingIsLeftBeside) {
  std::mt19937 random(20261221);
  int finished = 0, cut = 0;
  // A slow machine (a sanitizer build, a busy host) may need longer than the
  // usual run of an operation: the wait grows until some rounds finish work.
  unsigned window = kLongestWorkMicros;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    int notes[2];
    ASSERT_EQ(::pipe(notes), 0);
    const pid_t copy = testing_support::ForkChild([&] {
      ::close(notes[0]);
      return runCopy(notes[1], (round + 1) * 100000);
    });
    ::close(notes[1]);
    std::optional<Note> first = readNote(notes[0]);
    ASSERT_TRUE(first) << "the copy did not start";
    ::usleep(random() % window);
    ::kill(copy, SIGKILL);
    ASSERT_EQ(testing_support::WaitChild(copy), -1) << "the copy stopped by itself";
    std::optional<Note> begun;
    for (std::optional<Note> note = first; note; note = readNote(notes[0])) {
      ASSERT_NE(note->kind, 'E') << "operation " << note->tag << " failed";
      if (note->kind == 'D') {
        files_ = files_.after(*begun);
        begun.reset();
        ++finished;
      } else {
        begun = note;
      }
    }
    ::close(notes[0]);
    if (begun) ++cut;
    if (finished == 0 && window < 64 * kLongestWorkMicros) window *= 2;

    // Opening the files again settles whatever the kill cut short.
    const qint16 problems = plat::FreeFile();
    plat::OpenRandom(problems, gProPath, kProblemRecordSize);
    const qint16 scores = plat::FreeFile();
    plat::OpenRandom(scores, gScorePath, kScoreRecordSize, plat::FileShare::kWriteLock);
    plat::CloseAllFiles();
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"k.dat", "k.pro"}));
    const QByteArray problemBytes = fileBytes("k.pro"), scoreBytes = dir.read("k.dat");
    if (begun && files_.after(*begun).matches(problemBytes, scoreBytes)) {
      files_ = files_.after(*begun);
    } else {
      ASSERT_TRUE(files_.matches(problemBytes, scoreBytes))
          << (begun ? begun->kind : '-') << " " << (begun ? begun->n : 0) << ": "
          << problemBytes.size() << " problem bytes, " << scoreBytes.size() << " score bytes";
    }
  }
  // The kills fell in the middle of real work.
  EXPECT_GT(cut, kKills / 2);
  EXPECT_GT(finished, 0);
}

}  // namespace
