#pragma once

#include <QByteArray>
#include <QString>

namespace plat {

// Desktop entry files, the ".desktop" format of freedesktop desktops, in
// UTF-8, as the shell writes them for Program Manager's items and groups.

// A string value: "\" as "\\", line breaks and tabs as "\n", "\r", "\t", and
// blanks at either end as "\s", since readers drop them around the "=".
QString DesktopStringValue(const QString& value);

// The Exec value that runs `hostProgram` with no argument: the path as one
// quoted argument (", `, $ and \ escaped with a backslash, % doubled), then
// written as a string value.
QString DesktopExecValue(const QString& hostProgram);

// An application entry named `name` that runs `hostProgram` in `hostFolder`;
// `categories` ("A;B;") is left out when empty.
QByteArray ApplicationEntry(const QString& name, const QString& hostProgram,
                            const QString& hostFolder, const QString& categories = QString());

// A directory entry: the name and look of a submenu.
QByteArray DirectoryEntry(const QString& name);

}  // namespace plat
