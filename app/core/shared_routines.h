#pragma once

#include <QString>

#include "platform/text/numbers.h"

// The shared routines of hakuro under the names its windows use.
using plat::FixDigits;

// Plays a wave file of the program folder asynchronously. Callers call it
// only when gSoundMode is -1.
void PlayEffect(const QString& fileName);
