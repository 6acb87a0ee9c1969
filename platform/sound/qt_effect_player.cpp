#include "platform/sound/qt_effect_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace plat {

QtEffectPlayer::QtEffectPlayer() = default;
QtEffectPlayer::~QtEffectPlayer() = default;

void QtEffectPlayer::play(const QString& hostPath) {
  if (current_) current_->stop();
  const QFileInfo info(hostPath);
  if (!info.isFile() || !info.isReadable()) {
    current_.reset();
    return;
  }
  // A fresh effect per file: the decoder loads asynchronously and plays as
  // soon as the data is in; a file that fails to decode stays silent.
  current_ = std::make_unique<QSoundEffect>();
  current_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  current_->play();
}

}  // namespace plat
