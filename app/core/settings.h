#pragma once

#include <QString>

class tavix01;

// One key of the settings file gIniFile; the empty text when the file, the
// section or the key is missing. Values come back cut at 1023 bytes.
QString IniRead(const QString& section, const QString& key);

// Writes one key of the settings file, creating the file, section or key.
// False when it could not be written; the file then stays as it was. The
// program's callers do not look at the outcome.
bool IniWrite(const QString& section, const QString& key, const QString& value);

// Reads the program sections of "tavix.ini" in the program folder into the
// program-wide variables and takes `mainForm` as gMainForm. The score folder
// gets a final "\" when it has none; an empty one is the program folder. A
// numeric key that is missing, empty, no number or out of range shows the read
// error and leaves it and every later setting at its start value.
void ReadSettings(tavix01* mainForm);
