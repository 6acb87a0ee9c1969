#pragma once

#include <QObject>
#include <memory>

#include "platform/sound/effect_player.h"

class QSoundEffect;

namespace plat {

// Effects through Qt Multimedia. One effect plays at a time.
class QtEffectPlayer : public EffectPlayer {
 public:
  QtEffectPlayer();
  ~QtEffectPlayer() override;
  void play(const QString& hostPath) override;

 private:
  std::unique_ptr<QSoundEffect> current_;
};

}  // namespace plat
