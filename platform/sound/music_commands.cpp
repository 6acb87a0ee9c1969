#include "platform/sound/music_commands.h"

#include "platform/files/win_path.h"

namespace plat {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Every word from `from` on is the flag "notify"; nothing answers the
// notification, so the flag changes nothing else.
bool OnlyNotify(const QStringList& words, qsizetype from) {
  for (qsizetype i = from; i < words.size(); ++i) {
    if (words[i].compare(u"notify", Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

}  // namespace

std::optional<QStringList> SplitMusicCommand(const QString& command) {
  QStringList words;
  qsizetype i = 0;
  const qsizetype n = command.size();
  while (i < n) {
    if (IsBlank(command[i])) {
      ++i;
      continue;
    }
    if (command[i] == u'"') {
      const qsizetype end = command.indexOf(u'"', i + 1);
      if (end < 0 || (end + 1 < n && !IsBlank(command[end + 1]))) return std::nullopt;
      words.append(command.mid(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    qsizetype end = i;
    while (end < n && !IsBlank(command[end])) {
      if (command[end] == u'"') return std::nullopt;
      ++end;
    }
    words.append(command.mid(i, end - i));
    i = end;
  }
  return words;
}

int CommandMusicPlayer::sendString(const QString& command, QObject*) {
  const std::optional<QStringList> words = SplitMusicCommand(command);
  if (!words) return music_err::kBadSyntax;
  if (words->isEmpty()) return music_err::kUnknownCommand;
  const QString verb = words->first().toLower();
  if (verb == u"open") return open(*words);
  if (verb == u"play") return play(*words);
  if (verb == u"stop") return stop(*words);
  if (verb == u"close") return close(*words);
  return music_err::kUnknownCommand;
}

int CommandMusicPlayer::open(const QStringList& words) {
  if (words.size() < 2) return music_err::kBadSyntax;
  const QString& element = words[1];
  std::optional<QString> type, alias;
  qsizetype i = 2;
  while (i < words.size()) {
    const QString key = words[i].toLower();
    std::optional<QString>* slot = key == u"type" ? &type : key == u"alias" ? &alias : nullptr;
    if (slot != nullptr && !*slot && i + 1 < words.size()) {
      *slot = words[i + 1].toLower();
      i += 2;
    } else if (key == u"notify") {
      ++i;
    } else {
      return music_err::kBadSyntax;
    }
  }
  if (!type) return music_err::kBadSyntax;
  MusicDevice device;
  if (*type == u"sequencer") {
    device = MusicDevice::Sequencer;
  } else if (*type == u"waveaudio") {
    device = MusicDevice::WaveAudio;
  } else {
    return music_err::kUnsupportedType;
  }
  const QString key = alias ? *alias : element.toLower();
  if (key.isEmpty()) return music_err::kBadSyntax;
  if (open_.count(key) != 0) return music_err::kAliasInUse;
  if (!FileExists(element)) return music_err::kCannotOpen;
  std::unique_ptr<MusicTrack> track = backend_.open(device, ToHostPath(element));
  if (!track) return music_err::kCannotOpen;
  open_[key] = std::move(track);
  return 0;
}

MusicTrack* CommandMusicPlayer::find(const QString& alias) const {
  const auto it = open_.find(alias.toLower());
  return it == open_.end() ? nullptr : it->second.get();
}

int CommandMusicPlayer::play(const QStringList& words) {
  if (words.size() < 2) return music_err::kBadSyntax;
  MusicTrack* track = find(words[1]);
  if (track == nullptr) return music_err::kUnknownAlias;
  bool fromStart = false;
  qsizetype i = 2;
  if (i < words.size() && words[i].compare(u"from", Qt::CaseInsensitive) == 0) {
    if (i + 1 >= words.size()) return music_err::kBadSyntax;
    bool number = false;
    const qlonglong from = words[i + 1].toLongLong(&number);
    if (!number) return music_err::kBadSyntax;
    // Only the start is a position both devices agree on.
    if (from != 0) return music_err::kBadPosition;
    fromStart = true;
    i += 2;
  }
  if (!OnlyNotify(words, i)) return music_err::kBadSyntax;
  track->play(fromStart);
  return 0;
}

int CommandMusicPlayer::stop(const QStringList& words) {
  if (words.size() < 2) return music_err::kBadSyntax;
  MusicTrack* track = find(words[1]);
  if (track == nullptr) return music_err::kUnknownAlias;
  if (!OnlyNotify(words, 2)) return music_err::kBadSyntax;
  track->stop();
  return 0;
}

int CommandMusicPlayer::close(const QStringList& words) {
  if (words.size() < 2) return music_err::kBadSyntax;
  const auto it = open_.find(words[1].toLower());
  if (it == open_.end()) return music_err::kUnknownAlias;
  if (!OnlyNotify(words, 2)) return music_err::kBadSyntax;
  open_.erase(it);
  return 0;
}

}  // namespace plat
