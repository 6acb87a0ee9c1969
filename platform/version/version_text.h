#pragma once

#include <QString>
#include <QtGlobal>

namespace plat {

// A version as the version box shows it: major "." minor "." build, where
// major is the high 16 bits of `ms`, minor its low 16 bits with at least two
// digits, and build the whole of `ls` as a signed number (1.0.0.11 gives
// "1.00.11", 1.0.1.0 gives "1.00.65536").
QString VersionText(quint32 ms, quint32 ls);

}  // namespace plat
