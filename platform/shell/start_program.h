#pragma once

#include <QString>

namespace plat {

// Starts the program at the Windows path `program` with no argument, in
// `workingFolder` (a Windows path; empty: the program's own folder), and
// does not wait for it. The program is run directly, never through a shell,
// so no character of its path is taken as a shell's. Gives the process id.
// Throws RunError: 53 when the program is no file, 76 when the folder does
// not exist, 5 when the file cannot be run (not a program, no right to run it).
qint64 StartProgram(const QString& program, const QString& workingFolder = QString());

}  // namespace plat
