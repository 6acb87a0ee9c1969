#pragma once

#include <QString>

// The uninstaller's start-up before its first window, apart from windows:
//   - any command-line text: the file it names is deleted, and the program
//     ends without a window (a failure is shown);
//   - no "Zorvek.log" in the program folder: the three messages, and end;
//   - the log read and its places checked (a damaged log, or one naming a
//     place outside any installation, is shown and ends the program before
//     anything is deleted);
//   - the background set to the blue gradient with the log's title.
// Gives true when the background and the question are to follow; false
// when the program ends here, both objects released.
bool PrepareUninstall(const QString& commandLine);
