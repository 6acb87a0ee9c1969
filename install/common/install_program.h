#pragma once

#include <functional>

// Runs an install program: its start-up procedure `Main`, then the event
// loop for as long as a window of it is loaded. The program ends when its
// last window has been unloaded, or at once when something ends it
// (plat::EndProgram), even while Main still runs in a modal window.
// REQUIRES: a QApplication and a UI host exist. Gives the exit code.
int RunInstallProgram(const std::function<void()>& Main);

// True once the program was ended by plat::EndProgram. Start-up code
// checks it after every modal window it shows, since an end inside that
// window must not let the start-up go on.
bool InstallProgramEnded();
