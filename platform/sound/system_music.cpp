#include "platform/sound/system_music.h"

#include "platform/sound/fluid_music.h"
#include "platform/sound/qt_wave_music.h"

namespace plat {

SystemMusicPlayer::SystemMusicPlayer() : previous_(CurrentMusicPlayer()) { SetMusicPlayer(this); }

SystemMusicPlayer::~SystemMusicPlayer() {
  if (CurrentMusicPlayer() == this) SetMusicPlayer(previous_);
}

std::unique_ptr<MusicTrack> SystemMusicPlayer::Backend::open(MusicDevice device,
                                                             const QString& hostPath) {
  return device == MusicDevice::Sequencer ? OpenFluidTrack(hostPath) : OpenQtWaveTrack(hostPath);
}

}  // namespace plat
