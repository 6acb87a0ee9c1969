#pragma once

#include <QList>
#include <QString>

class QObject;

namespace plat {

// Background music driven by Windows-style command strings, as the install
// programs send them: "open <file> type sequencer alias song",
// "play song from 0", "stop song", "close song" (and the same with
// "type waveaudio"). A command returns at once and the music plays on by
// itself. 0 means done; anything else is the device's refusal, which the
// callers never read.
namespace music_err {
inline constexpr int kNoDevice = 1;        // no player installed
inline constexpr int kUnknownCommand = 2;  // first word is not a command
inline constexpr int kBadSyntax = 3;       // missing word, unknown keyword, open quote
inline constexpr int kUnknownAlias = 4;    // nothing open under that alias
inline constexpr int kAliasInUse = 5;
inline constexpr int kUnsupportedType = 6;  // neither sequencer nor waveaudio
inline constexpr int kCannotOpen = 7;       // missing file, not of the device's kind, no output
inline constexpr int kBadPosition = 8;      // a start other than 0
}  // namespace music_err

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // `notifyWindow` is the window that the device's notifications are meant
  // for; nothing in the programs answers them, so it may be null.
  virtual int sendString(const QString& command, QObject* notifyWindow) = 0;
};

// The player in use; with none set, every command fails unseen. Not owned.
void SetMusicPlayer(MusicPlayer* player);
MusicPlayer* CurrentMusicPlayer();

// Sends one command to the player in use.
int SendMusicCommand(const QString& command, QObject* notifyWindow);

// A player for tests: records every command in order and plays nothing.
class RecordingMusicPlayer : public MusicPlayer {
 public:
  struct Sent {
    QString command;
    QObject* notifyWindow;
    bool operator==(const Sent&) const = default;
  };

  RecordingMusicPlayer();  // installs itself
  ~RecordingMusicPlayer() override;
  int sendString(const QString& command, QObject* notifyWindow) override;
  const QList<Sent>& sent() const { return sent_; }
  void clear() { sent_.clear(); }

 private:
  QList<Sent> sent_;
  MusicPlayer* previous_;
};

}  // namespace plat
