/*
 * Checks which commands a project sends to play and close its music, and what the command
 * interpreter makes of them. The current player is global: a RecordingMusicPlayer takes that place
 * by being constructed and keeps each command with the object passed along, while other players
 * are put in with SetMusicPlayer and must be taken out again before they are destroyed. The last
 * test replaces only the devices, so that the commands are really parsed.
 */
#include <QFile>
#include <QObject>

#include "platform/sound/music_commands.h"
#include "tests/install/common/install_test_support.h"

namespace install_test {
namespace {

using Sent = plat::RecordingMusicPlayer::Sent;

class InstallMusicTest : public InstallDriveTest {
 protected:
  // Playsound sends these three before anything else, even for a title it will not play, and
  // Closesound sends nothing more.
  QList<Sent> Closes() {
    return {{"stop song notify", &frm_}, {"close song", &frm_}, {"close wavefile", &frm_}};
  }

  QObject frm_;
  CKavriloProject project_;
};

TEST_F(InstallMusicTest, PlaysoundClosesFirstThenOpensByTheLastThreeCharacters) {
  // The last three characters decide, with their case and without looking for a dot: "mid" alone
  // plays, while "setup.midi" ends in "idi" and "SETUP.MID" is in capitals, so both send the
  // closes only.
  const struct {
    const char* name;
    QList<Sent> then;
  } cases[] = {
      {"setup.mid",
       {{"open \"setup.mid\" type sequencer alias song", &frm_}, {"PLAY Song FROM 0", nullptr}}},
      {"C:\\Music\\intro.wav",
       {{"open \"C:\\Music\\intro.wav\" type waveaudio alias wavefile", &frm_},
        {"Play wavefile", &frm_}}},
      // A blank stays inside the quotes, part of the name.
      {"my song.mid",
       {{"open \"my song.mid\" type sequencer alias song", &frm_}, {"PLAY Song FROM 0", nullptr}}},
      {"SETUP.MID", {}},
      {"setup.midi", {}},
      {"setup.mp3", {}},
      {"mid", {{"open \"mid\" type sequencer alias song", &frm_}, {"PLAY Song FROM 0", nullptr}}},
      {"", {}},
      // No file's name holds a quote; such a name is not sent at all.
      {"a\" type waveaudio alias x.wav", {}},
  };
  for (const auto& c : cases) {
    // A new recorder for each row, so that sent() holds this title's commands alone.
    plat::RecordingMusicPlayer player;
    project_.SetBGMFTitle(QString::fromUtf8(c.name));
    project_.Playsound(&frm_);
    EXPECT_EQ(player.sent(), Closes() + c.then) << c.name;
  }
}

TEST_F(InstallMusicTest, ClosesoundStopsAndClosesBothAliases) {
  plat::RecordingMusicPlayer player;
  project_.Closesound(&frm_);
  EXPECT_EQ(player.sent(), Closes());
}

TEST_F(InstallMusicTest, WithoutAPlayerNothingHappens) {
  // The player is shared by the whole process, so the one found here is put back at the end.
  plat::MusicPlayer* saved = plat::CurrentMusicPlayer();
  plat::SetMusicPlayer(nullptr);
  project_.SetBGMFTitle("setup.mid");
  project_.Playsound(&frm_);
  project_.Closesound(&frm_);
  plat::SetMusicPlayer(saved);
}

// The real command interpreter behind the project's commands: the file the
// project names is the one the sequencer opens, blanks, keywords and all.
class Backend : public plat::MusicBackend {
 public:
  QStringList events;
  std::unique_ptr<plat::MusicTrack> open(plat::MusicDevice device, const QString& path) override {
    events << QString(device == plat::MusicDevice::Sequencer ? "sequencer " : "wave ") +
                  QFileInfo(path).fileName();
    return std::make_unique<Track>(events);
  }

 private:
  struct Track : plat::MusicTrack {
    explicit Track(QStringList& e) : events(e) {}
    ~Track() override { events << "closed"; }
    void play(bool fromStart) override { events << (fromStart ? "play from start" : "play"); }
    void stop() override { events << "stop"; }
    // Refers to the backend's own list, so the backend must outlive its tracks: their destructors
    // still add "closed".
    QStringList& events;
  };
};

TEST_F(InstallMusicTest, NameWithBlanksAndKeywordsOnlyNamesTheFile) {
  // Unquoted, this name would give the interpreter a second alias and type. Its last three
  // characters choose the sequencer, whatever the ".wav" inside says.
  const QString name = "x.wav alias song type waveaudio.mid";
  QFile(Host("work/" + name)).open(QIODevice::WriteOnly);
  Backend backend;
  plat::CommandMusicPlayer commands(backend);
  plat::SetMusicPlayer(&commands);
  project_.SetBGMFTitle(name);
  project_.Playsound(&frm_);
  project_.Playsound(&frm_);  // the second call closes the first piece
  project_.Closesound(&frm_);
  // Has to come before `commands` goes out of scope, or the global pointer would be left dangling.
  plat::SetMusicPlayer(nullptr);
  const QStringList once{"sequencer " + name, "play from start"};
  const QStringList closed{"stop", "closed"};
  // The first Playsound also sends its closes, but nothing is open yet and no event results. The
  // second one stops and closes the first piece before opening its own, and Closesound ends that.
  EXPECT_EQ(backend.events, once + closed + once + closed);
}

}  // namespace
}  // namespace install_test
