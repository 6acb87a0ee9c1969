/*
 * Forwards music commands to one process-wide player, which a recorder replaces for its own
 * lifetime.
 */
#include "platform/sound/music.h"

namespace plat {
namespace {
MusicPlayer* g_music = nullptr;
}

void SetMusicPlayer(MusicPlayer* player) { g_music = player; }
MusicPlayer* CurrentMusicPlayer() { return g_music; }

int SendMusicCommand(const QString& command, QObject* notifyWindow) {
  if (g_music == nullptr) return music_err::kNoDevice;
  return g_music->sendString(command, notifyWindow);
}

// previous_ is read before g_music changes, so recorders can nest if they are destroyed in reverse
// order.
RecordingMusicPlayer::RecordingMusicPlayer() : previous_(g_music) { g_music = this; }
RecordingMusicPlayer::~RecordingMusicPlayer() { g_music = previous_; }

int RecordingMusicPlayer::sendString(const QString& command, QObject* notifyWindow) {
  sent_.append({command, notifyWindow});
  return 0;
}

}  // namespace plat
