/*
 * Checks the text-command music player, from splitting a command into words up to the process-wide
 * current player. Most tests send commands to a CommandMusicPlayer on top of a backend that plays
 * nothing and logs the calls it gets as lines of text. They then compare the result code of each
 * command and the order of the logged calls. The fixture puts empty files in a temporary folder,
 * ties that folder to drive C and makes it the current directory, so bare names and C: paths lead
 * to the same files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/files/win_path.h"
#include "platform/sound/music_commands.h"
#include "tests/support/drive_c.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// An empty command gives an empty list and bad quoting gives nullopt, so a caller can tell the two
// apart. A quoted empty name still counts as a word: the case with two quotes side by side yields
// four words, not three.
TEST(MusicCommandTest, SplitsOnBlanksAndKeepsQuotedBlanks) {
  const struct {
    const char* command;
    std::optional<QStringList> words;
  } cases[] = {
      {"open a.mid type sequencer alias song",
       QStringList{"open", "a.mid", "type", "sequencer", "alias", "song"}},
      {"  stop\tsong   notify ", QStringList{"stop", "song", "notify"}},
      {"open \"my song.mid\" type sequencer",
       QStringList{"open", "my song.mid", "type", "sequencer"}},
      {"open \"\" type sequencer", QStringList{"open", "", "type", "sequencer"}},
      {"", QStringList{}},
      {"open \"my song.mid type sequencer", std::nullopt},  // never closed
      {"open \"a\"b type sequencer", std::nullopt},         // runs on after the quote
      {"open a\"b\" type sequencer", std::nullopt},         // a quote inside a word
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitMusicCommand(QString::fromUtf8(c.command)), c.words) << c.command;
}

// A backend that writes down what happens to the pieces it opens.
class RecordingBackend : public MusicBackend {
 public:
  QStringList events;
  // While set, open() logs the attempt and returns null, which the player has to report as
  // kCannotOpen.
  bool refuse = false;

  // Logs the bare file name, because the folder is a temporary one and differs from run to run.
  // The track it returns keeps a reference to this backend's event list, so the backend must
  // outlive the tracks.
  std::unique_ptr<MusicTrack> open(MusicDevice device, const QString& hostPath) override {
    const QString what = (device == MusicDevice::Sequencer ? "sequencer " : "waveaudio ") +
                         QFileInfo(hostPath).fileName();
    events << (refuse ? "refused " : "open ") + what;
    if (refuse) return nullptr;
    return std::make_unique<Track>(events, QFileInfo(hostPath).fileName());
  }

 private:
  struct Track : MusicTrack {
    Track(QStringList& e, QString n) : events(e), name(std::move(n)) {}
    // A piece is closed by destroying its track, so the log shows exactly when the player lets go
    // of it.
    ~Track() override { events << "close " + name; }
    // Tells "play song from 0" (logged as play) from a plain "play song" (logged as resume).
    void play(bool fromStart) override { events << (fromStart ? "play " : "resume ") + name; }
    void stop() override { events << "stop " + name; }
    QStringList& events;
    QString name;
  };
};

class CommandMusicPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"setup.mid", "my song.mid", "intro.wav"}) {
      // Opening for writing creates the file, and the temporary QFile closes it at once. Empty
      // files are enough, since the backend looks only at the name.
      QFile(dir_.path(name)).open(QIODevice::WriteOnly);
    }
    // The current directory belongs to the whole process, so it has to be put back for later
    // tests. TearDown runs before the members are destroyed, so the process has left the folder by
    // the time dir_ goes.
    savedCurrent_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  void TearDown() override { QDir::setCurrent(savedCurrent_); }

  struct Step {
    const char* command;
    int result;
  };
  // Sends the steps in order, checking each result, and gives the events;
  // "(end)" marks where the player goes, closing what is still open.
  QStringList Run(std::initializer_list<Step> steps) {
    {
      // The inner block destroys the player before the events are returned. Pieces still open are
      // therefore logged as closed after "(end)", while those closed by command appear before it.
      CommandMusicPlayer player(backend_);
      for (const Step& s : steps) {
        EXPECT_EQ(player.sendString(QString::fromUtf8(s.command), nullptr), s.result) << s.command;
      }
      backend_.events << "(end)";
    }
    return backend_.events;
  }

  testing_support::TempDir dir_;
  // Must stay below dir_, because its initializer reads dir_.path() and members are set up in
  // order of declaration.
  testing_support::ScopedDrive driveC_{'C', dir_.path()};
  QString savedCurrent_;
  RecordingBackend backend_;
};

// Commands for an alias that is not open give kUnknownAlias and leave no trace in the log. Command
// words and aliases match in any case: "PLAY Song FROM 0" starts the piece opened as song. After
// the close the alias is unknown again.
TEST_F(CommandMusicPlayerTest, InstallersSequencesDriveTheBackend) {
  EXPECT_EQ(Run({{"stop song notify", music_err::kUnknownAlias},
                 {"close song", music_err::kUnknownAlias},
                 {"close wavefile", music_err::kUnknownAlias},
                 {"open \"setup.mid\" type sequencer alias song", 0},
                 {"PLAY Song FROM 0", 0},
                 {"stop song notify", 0},
                 {"close song", 0},
                 {"close wavefile", music_err::kUnknownAlias},
                 {"play song", music_err::kUnknownAlias}}),
            (QStringList{"open sequencer setup.mid", "play setup.mid", "stop setup.mid",
                         "close setup.mid", "(end)"}));
}

// Without "from 0" even the first play is passed on as a resume. Stopping or closing wavefile
// leaves song open until its own close.
TEST_F(CommandMusicPlayerTest, WaveAndSequencerPlayTogetherUnderTheirAliases) {
  EXPECT_EQ(Run({{"open C:\\intro.wav type waveaudio alias wavefile", 0},
                 {"Play wavefile", 0},
                 {"open setup.mid type sequencer alias song", 0},
                 {"stop wavefile", 0},
                 {"play wavefile notify", 0},
                 {"close wavefile", 0},
                 {"CLOSE SONG", 0}}),
            (QStringList{"open waveaudio intro.wav", "resume intro.wav", "open sequencer setup.mid",
                         "stop intro.wav", "resume intro.wav", "close intro.wav", "close setup.mid",
                         "(end)"}));
}

// The event list stays empty, so these commands fail before the backend is asked. That includes
// the missing file and the folder, which the player itself must find out about. A bare "open" is
// bad syntax, but an empty command is an unknown one.
TEST_F(CommandMusicPlayerTest, RefusalsReachNoFile) {
  const struct {
    const char* command;
    int result;
  } cases[] = {
      {"open my song.mid type sequencer alias song", music_err::kBadSyntax},  // unquoted blank
      {"open setup.mid alias song", music_err::kBadSyntax},                   // no type
      {"open setup.mid type sequencer alias song wait", music_err::kBadSyntax},
      {"open setup.mid type sequencer type waveaudio alias song", music_err::kBadSyntax},
      {"open setup.mid type cdaudio alias song", music_err::kUnsupportedType},
      {"open none.mid type sequencer alias song", music_err::kCannotOpen},
      {"open C:\\ type sequencer alias song", music_err::kCannotOpen},  // a folder
      {"open \"setup.mid type sequencer alias song", music_err::kBadSyntax},
      {"open", music_err::kBadSyntax},
      {"seek song to start", music_err::kUnknownCommand},
      {"", music_err::kUnknownCommand},
  };
  for (const auto& c : cases) {
    CommandMusicPlayer player(backend_);
    EXPECT_EQ(player.sendString(QString::fromUtf8(c.command), nullptr), c.result) << c.command;
  }
  EXPECT_TRUE(backend_.events.isEmpty()) << backend_.events.join(" | ").toStdString();
}

TEST_F(CommandMusicPlayerTest, QuotedNameWithBlanksOpens) {
  EXPECT_EQ(Run({{"open \"my song.mid\" type sequencer alias song", 0}, {"play song from 0", 0}}),
            (QStringList{"open sequencer my song.mid", "play my song.mid", "(end)",
                         "close my song.mid"}));
}

// SONG collides with song because aliases ignore case, and the second file is not opened. "from 5"
// is well formed but not a position the player accepts, so it gives kBadPosition, while "from
// start" and a bare "from" are syntax errors.
TEST_F(CommandMusicPlayerTest, AnOpenAliasIsNotOpenedAgainAndOnlyTheStartIsAPosition) {
  EXPECT_EQ(Run({{"open setup.mid type sequencer alias song", 0},
                 {"open intro.wav type waveaudio alias SONG", music_err::kAliasInUse},
                 {"play song from 5", music_err::kBadPosition},
                 {"play song from start", music_err::kBadSyntax},
                 {"play song from", music_err::kBadSyntax},
                 {"stop song now", music_err::kBadSyntax}}),
            (QStringList{"open sequencer setup.mid", "(end)", "close setup.mid"}));
}

// A failed open must not leave the alias behind. If it did, the play would not give kUnknownAlias
// and the second open would give kAliasInUse instead of 0.
TEST_F(CommandMusicPlayerTest, BackendRefusalLeavesTheAliasFree) {
  backend_.refuse = true;
  CommandMusicPlayer player(backend_);
  EXPECT_EQ(player.sendString("open setup.mid type sequencer alias song", nullptr),
            music_err::kCannotOpen);
  EXPECT_EQ(player.sendString("play song from 0", nullptr), music_err::kUnknownAlias);
  backend_.refuse = false;
  EXPECT_EQ(player.sendString("open setup.mid type sequencer alias song", nullptr), 0);
}

TEST(MusicPlayerTest, RecorderInstallsItselfAndWithoutAPlayerCommandsFail) {
  MusicPlayer* before = CurrentMusicPlayer();
  // Clearing the player first makes the last check meaningful: after the recorder's block the
  // current player must be null again.
  SetMusicPlayer(nullptr);
  EXPECT_EQ(SendMusicCommand("close song", nullptr), music_err::kNoDevice);
  {
    RecordingMusicPlayer recorder;
    EXPECT_EQ(CurrentMusicPlayer(), &recorder);
    EXPECT_EQ(SendMusicCommand("close song", nullptr), 0);
    EXPECT_EQ(recorder.sent().size(), 1);
  }
  EXPECT_EQ(CurrentMusicPlayer(), nullptr);
  // The player is shared by the whole process, so the one found at the start is put back.
  SetMusicPlayer(before);
}

}  // namespace
}  // namespace plat
