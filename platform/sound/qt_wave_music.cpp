#include "platform/sound/qt_wave_music.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace plat {
namespace {

class QtWaveTrack : public MusicTrack {
 public:
  explicit QtWaveTrack(const QString& hostPath) {
    player_.setAudioOutput(&output_);
    player_.setSource(QUrl::fromLocalFile(QFileInfo(hostPath).absoluteFilePath()));
  }
  ~QtWaveTrack() override { player_.stop(); }

  void play(bool fromStart) override {
    if (fromStart) player_.setPosition(0);
    player_.play();
  }
  void stop() override { player_.pause(); }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace

bool IsWaveFile(const QString& hostPath) {
  QFile file(hostPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

std::unique_ptr<MusicTrack> OpenQtWaveTrack(const QString& hostPath) {
  if (!IsWaveFile(hostPath)) return nullptr;
  if (QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
  return std::make_unique<QtWaveTrack>(hostPath);
}

}  // namespace plat
