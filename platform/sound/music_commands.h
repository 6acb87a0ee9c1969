#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

#include "platform/sound/music.h"

namespace plat {

// One opened piece. It plays asynchronously, once, to its end.
class MusicTrack {
 public:
  virtual ~MusicTrack() = default;  // stops the piece
  // From the start, or on from where `stop` left it.
  virtual void play(bool fromStart) = 0;
  virtual void stop() = 0;
};

enum class MusicDevice { Sequencer, WaveAudio };

// Where pieces are played: MIDI files on the sequencer, wave files on the
// wave audio device.
class MusicBackend {
 public:
  virtual ~MusicBackend() = default;
  // Null when the file cannot be played there: not of the device's kind,
  // unreadable, or no sound output. Reports nothing.
  virtual std::unique_ptr<MusicTrack> open(MusicDevice device, const QString& hostPath) = 0;
};

// The command-string interpreter over a backend. Understands
//   open <file> type sequencer|waveaudio [alias <name>] [notify]
//   play <alias> [from 0] [notify]
//   stop <alias> [notify]
//   close <alias> [notify]
// Words, keywords and aliases are compared whatever their case. The file is a
// Windows-form path (relative to the current folder or full); a name with
// blanks must be in double quotes, and it only ever names the file to open.
class CommandMusicPlayer : public MusicPlayer {
 public:
  explicit CommandMusicPlayer(MusicBackend& backend) : backend_(backend) {}
  int sendString(const QString& command, QObject* notifyWindow) override;

 private:
  int open(const QStringList& words);
  int play(const QStringList& words);
  int stop(const QStringList& words);
  int close(const QStringList& words);
  MusicTrack* find(const QString& alias) const;

  MusicBackend& backend_;
  std::map<QString, std::unique_ptr<MusicTrack>> open_;  // by alias in lower case
};

// The words of a command: blanks separate, a word in double quotes keeps its
// blanks and loses its quotes. nullopt for a quote that is not closed or not
// followed by a blank.
std::optional<QStringList> SplitMusicCommand(const QString& command);

}  // namespace plat
