#pragma once

#include <QString>
#include <memory>

#include "platform/sound/music_commands.h"

namespace plat {

// A wave file ("RIFF" ... "WAVE") played through Qt Multimedia, or null when
// the file is none or the machine has no audio output.
std::unique_ptr<MusicTrack> OpenQtWaveTrack(const QString& hostPath);

// True when the first twelve bytes make a RIFF WAVE file.
bool IsWaveFile(const QString& hostPath);

}  // namespace plat
