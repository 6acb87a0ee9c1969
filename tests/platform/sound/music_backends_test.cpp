/*
 * Tests the FluidSynth track, the Qt wave track and the system player that takes music commands.
 * The inputs are built in memory and written to a temporary folder, so no music files are needed.
 * Tests that need a sound font are skipped where none is found, and the wave test asks whether the
 * machine has sound output before it decides what to expect.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAudioDevice>
#include <QDataStream>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

#include "platform/sound/fluid_music.h"
#include "platform/sound/qt_wave_music.h"
#include "platform/sound/system_music.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// A standard MIDI file of one track: a piano playing C, E and G, half a
// second each.
QByteArray TinyMidi() {
  // Each event is a wait followed by a message. The wait 83 60 is a variable-length number: 3 *
  // 128 + 96 = 480 ticks. Lengths are passed along because the zero bytes would otherwise end the
  // strings.
  QByteArray track;
  for (char note : {60, 64, 67}) {
    track.append("\x00\x90", 2).append(note).append('\x60');
    track.append("\x83\x60\x80", 3).append(note).append('\x40');  // 480 ticks later
  }
  track.append("\x00\xFF\x2F\x00", 4);
  // One beat is 01 E0, or 480 ticks. No tempo is set, so the standard 120 beats a minute apply and
  // a note lasts half a second.
  QByteArray bytes("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);  // 480 ticks a beat
  QDataStream out(&bytes, QIODevice::Append);
  out.writeRawData("MTrk", 4);
  // The track is built first because its size goes before it. QDataStream writes big-endian by
  // default, as MIDI files require.
  out << quint32(track.size());
  bytes.append(track);
  return bytes;
}

// Just the 16 bytes that mark a wave, with no format details or samples after them.
QByteArray WaveHeaderOnly() { return QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16); }

// Everything written to the process's standard error while `action` runs.
template <typename Action>
QByteArray StderrOf(Action action, const testing_support::TempDir& dir) {
  const QString path = dir.path("stderr.txt");
  // Text already buffered must go out to the real stream first, or it would be counted as the
  // action's. The switch is made on descriptor 2 itself, so output from C libraries is caught too.
  fflush(stderr);
  const int saved = dup(2);
  FILE* sink = fopen(QFile::encodeName(path).constData(), "w");
  dup2(fileno(sink), 2);
  action();
  // Flushed again before descriptor 2 is put back, so the last words of the action land in the
  // file.
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  fclose(sink);
  return dir.read("stderr.txt");
}

class MusicBackendsTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir_;
};

TEST_F(MusicBackendsTest, FluidSynthOpensOnlyMidiFiles) {
  const QString text = dir_.write("notes.mid", "not a MIDI file");
  const QString midi = dir_.write("tune.mid", TinyMidi());
  const FluidOutput nowhere{{"file"}, dir_.path("out.wav"), {}};
  EXPECT_EQ(OpenFluidTrack(text, nowhere), nullptr);
  EXPECT_EQ(OpenFluidTrack(dir_.path("none.mid"), nowhere), nullptr);
  // Here the MIDI file is good and only the sound font named in the third field is missing, which
  // must be enough to fail.
  EXPECT_EQ(OpenFluidTrack(midi, {{"file"}, dir_.path("out.wav"), dir_.path("none.sf2")}), nullptr);
}

TEST_F(MusicBackendsTest, FluidSynthWithoutAudioOutputIsSilentAndSaysNothing) {
  const QString midi = dir_.write("tune.mid", TinyMidi());
  // Without a font the open would fail for that reason, and the unknown driver would not be
  // tested.
  if (FindSoundFont().isEmpty()) GTEST_SKIP() << "no General MIDI sound font installed";
  std::unique_ptr<MusicTrack> track;
  const QByteArray said = StderrOf(
      [&] {
        track = OpenFluidTrack(midi, {{"no-such-driver"}, {}, {}});
      },
      dir_);
  EXPECT_EQ(track, nullptr);
  EXPECT_EQ(said, QByteArray());
  // The desktop's own output, there or not, is tried just as quietly; the
  // piece is never played here.
  EXPECT_EQ(StderrOf([&] { OpenFluidTrack(midi).reset(); }, dir_), QByteArray());
}

TEST_F(MusicBackendsTest, FluidSynthPlaysTheTuneWithTheSoundFont) {
  const QString midi = dir_.write("tune.mid", TinyMidi());
  if (FindSoundFont().isEmpty()) GTEST_SKIP() << "no General MIDI sound font installed";
  const QString out = dir_.path("out.raw");
  std::unique_ptr<MusicTrack> track = OpenFluidTrack(midi, {{"file"}, out, {}});
  ASSERT_NE(track, nullptr);
  track->play(true);
  // Long enough for the first note and the start of the second.
  QThread::msleep(600);
  track.reset();  // closes the file
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pcm = file.readAll();
  int loud = 0;
  // Joins two bytes, low one first, into a signed sample: E8 03 gives 1000 and counts as loud. The
  // quint8 casts keep a negative char from spilling into the high byte. The start is even, so the
  // pairs stay aligned.
  for (qsizetype i = 64; i + 1 < pcm.size(); i += 2) {
    const auto sample = qint16(quint8(pcm[i]) | (quint8(pcm[i + 1]) << 8));
    if (std::abs(sample) > 500) ++loud;
  }
  EXPECT_GT(loud, 1000) << pcm.size() << " bytes";
}

TEST_F(MusicBackendsTest, SoundFontComesFromTheEnvironmentFirst) {
  const testing_support::ScopedEnv kept("HAKURO_SOUNDFONT", std::nullopt);
  const QString mine = dir_.write("mine.sf2", "RIFF");
  qputenv("HAKURO_SOUNDFONT", QFile::encodeName(mine));
  // The file holds only four letters, so a font is accepted here without a look at its content.
  EXPECT_EQ(FindSoundFont(), mine);
  qputenv("HAKURO_SOUNDFONT", QFile::encodeName(dir_.path("gone.sf2")));
  // A path to a missing file is passed over. What is found instead depends on the machine, so it
  // is not checked.
  EXPECT_NE(FindSoundFont(), dir_.path("gone.sf2"));
}

TEST_F(MusicBackendsTest, WaveFilesAreKnownByTheirHeader) {
  // The second mark, at byte 8, decides as well: a RIFF file of type AVI is no wave. Its literal
  // is split because the A would otherwise be read as part of the hex escape.
  const struct {
    const char* name;
    QByteArray bytes;
    bool wave;
  } cases[] = {
      {"a.wav", WaveHeaderOnly(), true},
      {"a.mid", WaveHeaderOnly(), true},  // the content counts, not the name
      {"b.wav",
       QByteArray("RIFF\x24\x00\x00\x00"
                  "AVI LIST",
                  16),
       false},
      {"c.wav", QByteArray("RIFF"), false},
      {"d.wav", TinyMidi(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWaveFile(dir_.write(c.name, c.bytes)), c.wave) << c.name;
  }
  EXPECT_FALSE(IsWaveFile(dir_.path("none.wav")));
  // Refused for its content, so this holds with or without sound output.
  EXPECT_EQ(OpenQtWaveTrack(dir_.write("e.wav", TinyMidi())), nullptr);
  // Only a machine with sound output opens a wave.
  const bool output = !QMediaDevices::defaultAudioOutput().isNull();
  // The header alone is enough to open a track; the missing samples do not matter yet.
  EXPECT_EQ(OpenQtWaveTrack(dir_.write("f.wav", WaveHeaderOnly())) != nullptr, output);
}

TEST_F(MusicBackendsTest, SystemPlayerInstallsItselfAndRefusesWhatItCannotPlay) {
  MusicPlayer* before = CurrentMusicPlayer();
  {
    SystemMusicPlayer system;
    EXPECT_EQ(CurrentMusicPlayer(), &system);
    const QString text = dir_.write("text.mid", "plain text");
    const QString command = "open \"" + text + "\" type sequencer alias song";
    EXPECT_EQ(SendMusicCommand(command, nullptr), music_err::kCannotOpen);
    // The failed open must not leave the alias behind, so the player does not know the song.
    EXPECT_EQ(SendMusicCommand("play song from 0", nullptr), music_err::kUnknownAlias);
  }
  EXPECT_EQ(CurrentMusicPlayer(), before);
}

}  // namespace
}  // namespace plat
