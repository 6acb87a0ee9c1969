#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/files/win_path.h"
#include "platform/sound/effect_player.h"
#include "platform/sound/qt_effect_player.h"
#include "tests/support/drive_c.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// A short mono 16-bit PCM wave: 441 samples of a square wave at 22050 Hz.
QByteArray TinyWave() {
  const quint32 rate = 22050, samples = 441, dataBytes = samples * 2;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + dataBytes);
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2)
      << quint16(16);
  out.writeRawData("data", 4);
  out << dataBytes;
  for (quint32 i = 0; i < samples; ++i) out << qint16((i / 25) % 2 ? 8000 : -8000);
  return bytes;
}

class EffectPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.write("Sound/ok.wav", TinyWave()); }

  testing_support::TempDir dir_;
  testing_support::ScopedDrive driveC_{'C', dir_.path()};
};

TEST_F(EffectPlayerTest, RecorderInstallsItselfAndRestoresThePrevious) {
  EffectPlayer* before = CurrentEffectPlayer();
  {
    RecordingEffectPlayer outer;
    {
      RecordingEffectPlayer inner;
      EXPECT_EQ(CurrentEffectPlayer(), &inner);
    }
    EXPECT_EQ(CurrentEffectPlayer(), &outer);
  }
  EXPECT_EQ(CurrentEffectPlayer(), before);
}

TEST_F(EffectPlayerTest, PlaysTheHostPathOfAWindowsPath) {
  RecordingEffectPlayer player;
  PlayWave("C:\\Sound\\ok.wav");
  PlayWave("c:/SOUND/OK.WAV");  // the file system's case is found
  EXPECT_EQ(player.played(), QStringList({dir_.path("Sound/ok.wav"), dir_.path("Sound/ok.wav")}));
}

TEST_F(EffectPlayerTest, DriveWithoutAFolderPlaysNothing) {
  RecordingEffectPlayer player;
  SetDrive('Q', QString());
  PlayWave("Q:\\Sound\\ok.wav");
  EXPECT_TRUE(player.played().isEmpty());
}

TEST_F(EffectPlayerTest, NoPlayerDropsTheEffect) {
  RecordingEffectPlayer player;
  SetEffectPlayer(nullptr);
  PlayWave("C:\\Sound\\ok.wav");
  SetEffectPlayer(&player);
  EXPECT_TRUE(player.played().isEmpty());
}

void SpinFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// There is no audio device here: the player must still return at once and
// stay quiet about it, whatever it is given.
TEST_F(EffectPlayerTest, QtPlayerReturnsPromptlyForMissingAndRealFiles) {
  dir_.write("Sound/bad.wav", "RIFF not a wave");
  QtEffectPlayer player;
  QElapsedTimer clock;
  clock.start();
  player.play(dir_.path("Sound/missing.wav"));
  player.play(dir_.path("Sound/ok.wav"));
  player.play(dir_.path("Sound/bad.wav"));
  player.play(dir_.path("Sound/ok.wav"));  // cuts off the one before
  player.play(dir_.path());                // a folder
  player.play(dir_.path("Sound/ok.wav"));
  EXPECT_LT(clock.elapsed(), 1000);
  SpinFor(100);  // let the decoder run, then destroy while it may still play
}

}  // namespace
}  // namespace plat
