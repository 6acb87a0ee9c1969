/*
 * Holds one process-wide player pointer, to which PlayWave passes the host form of a path.
 */
#include "platform/sound/effect_player.h"

#include "platform/files/win_path.h"

namespace plat {
namespace {
EffectPlayer* g_player = nullptr;
}

void SetEffectPlayer(EffectPlayer* player) { g_player = player; }
EffectPlayer* CurrentEffectPlayer() { return g_player; }

void PlayWave(const QString& winPath) {
  if (g_player == nullptr) return;
  const QString host = ToHostPath(winPath);
  if (!host.isEmpty()) g_player->play(host);
}

// Recorders can nest, but must be destroyed in reverse order, or an outdated pointer is put back.
RecordingEffectPlayer::RecordingEffectPlayer() : previous_(g_player) { g_player = this; }
RecordingEffectPlayer::~RecordingEffectPlayer() { g_player = previous_; }

}  // namespace plat
