#pragma once

#include <QString>

// The parts of a Windows path as the install run needs them for folders and
// programs. Unlike GetFileName, which also cuts at an apostrophe, only "\"
// separates here: "C:\Bob's Tools\run.exe" lies in "C:\Bob's Tools\".

// The part after the last "\"; the whole text when it holds none.
QString LastPathPart(const QString& path);
// The path without its last part: the folder, keeping its final "\".
QString FolderPart(const QString& path);
