#pragma once

#include <QString>
#include <QStringList>

namespace plat {

// Plays wave sound effects asynchronously: a call returns at once, a new
// effect cuts off one still playing, and a missing or unplayable file plays
// nothing and reports nothing.
class EffectPlayer {
 public:
  virtual ~EffectPlayer() = default;
  // `hostPath` is a path on the host file system.
  virtual void play(const QString& hostPath) = 0;
};

// The player in use; with none set, effects are silently dropped. Not owned.
void SetEffectPlayer(EffectPlayer* player);
EffectPlayer* CurrentEffectPlayer();

// Plays the wave file at a Windows-form path.
void PlayWave(const QString& winPath);

// A player for tests that records what it was asked to play.
class RecordingEffectPlayer : public EffectPlayer {
 public:
  RecordingEffectPlayer();  // installs itself
  ~RecordingEffectPlayer() override;
  void play(const QString& hostPath) override { played_.append(hostPath); }
  const QStringList& played() const { return played_; }
  void clear() { played_.clear(); }

 private:
  QStringList played_;
  EffectPlayer* previous_;
};

}  // namespace plat
