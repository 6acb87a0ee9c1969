#pragma once

#include <QtGlobal>

#include "platform/files/host_io.h"

// What the file routines share beyond host_io.h: positioned read/write loops
// on POSIX descriptors. Not part of the platform interface.
namespace plat::host_file {

// Loops that retry on EINTR and short transfers. PRead returns the bytes
// read (fewer only at the end of the file) or -1 with errno set; PWrite
// returns false with errno set.
qint64 PRead(int fd, char* data, qint64 size, qint64 offset);
bool PWrite(int fd, const char* data, qint64 size, qint64 offset);
// The length of the open file `fd`.
qint64 LengthOf(int fd);

}  // namespace plat::host_file
