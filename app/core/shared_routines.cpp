/*
 * Plays a wave file by joining its name to the program folder.
 */
#include "app/core/shared_routines.h"

#include "app/core/globals.h"
#include "platform/sound/effect_player.h"

void PlayEffect(const QString& fileName) { plat::PlayWave(gAppDir + fileName); }
