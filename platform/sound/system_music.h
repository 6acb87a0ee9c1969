#pragma once

#include "platform/sound/music_commands.h"

namespace plat {

// The music of the running program: MIDI on FluidSynth, wave files on Qt
// Multimedia. Installs itself as the player in use and puts the previous one
// back when it goes; music still playing then stops.
class SystemMusicPlayer : public MusicPlayer {
 public:
  SystemMusicPlayer();
  ~SystemMusicPlayer() override;
  SystemMusicPlayer(const SystemMusicPlayer&) = delete;
  SystemMusicPlayer& operator=(const SystemMusicPlayer&) = delete;

  int sendString(const QString& command, QObject* notifyWindow) override {
    return commands_.sendString(command, notifyWindow);
  }

 private:
  class Backend : public MusicBackend {
   public:
    std::unique_ptr<MusicTrack> open(MusicDevice device, const QString& hostPath) override;
  };

  Backend backend_;
  CommandMusicPlayer commands_{backend_};
  MusicPlayer* previous_;
};

}  // namespace plat
