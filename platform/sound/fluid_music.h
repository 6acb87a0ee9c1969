#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/sound/music_commands.h"

namespace plat {

// Where FluidSynth sends its sound.
struct FluidOutput {
  // Audio drivers tried in order; empty means the desktop's sound server,
  // then ALSA when the machine has a sound card.
  QStringList drivers;
  // The file written by the "file" driver.
  QString fileName;
  // A General MIDI sound font; empty means the one FindSoundFont gives.
  QString soundFont;
};

// A MIDI file on the FluidSynth synthesiser, or null when it is no MIDI
// file, no sound font is installed or no audio driver opens. FluidSynth's
// own messages are silenced: no sound output means no music and no message.
std::unique_ptr<MusicTrack> OpenFluidTrack(const QString& hostPath, const FluidOutput& output = {});

// The General MIDI sound font to use: HAKURO_SOUNDFONT when it names a file,
// else the first installed of the large and then the small Debian font, in
// the data folders of the desktop. Empty when there is none.
QString FindSoundFont();

}  // namespace plat
