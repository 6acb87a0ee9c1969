#pragma once

#include <QString>

class frmBack;

namespace zorvek {

class frmBegin;
class frmExit;
class frmUninstall;

// The uninstaller's windows, made once for the program (each is loaded and
// unloaded by the run; the object stays).
void CreateWindows();
void DestroyWindows();
frmBack& BackForm();
frmBegin& BeginForm();
frmUninstall& UninstallForm();
frmExit& ExitForm();

// Unloads every window of the uninstaller, the background last: with no
// window left the program ends.
void EndUninstaller();

// The start-up procedure: `commandLine` is the text after the program's
// name. REQUIRES: CreateWindows was called.
void Main(const QString& commandLine);

}  // namespace zorvek
