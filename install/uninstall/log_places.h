#pragma once

#include <QString>

class CZorvekLog;

// Whether every entry of an uninstall log names a place that an
// installation can have put it, before the uninstaller deletes anything.
// The log records only paths, so a place counts as installed when it is:
//   - a file: a full path from a drive ("X:\..."), with no "." or ".." part
//     and no control character, outside the uninstaller's own folder (the
//     uninstaller and its log are not installed files);
//   - a shortcut: the same, and a ".lnk" file directly in a group folder of
//     the start menu's programs folder, where Program Manager items lie.
// A relative path would name another place from the uninstaller's folder
// than it did from the installer's, and a climbing one another folder than
// it shows.

// Why the path `entry` of the log's files (or, with `shortcut`, of its
// shortcuts) lies outside any installed place; empty when it does not.
// `programFolder` is the uninstaller's folder in Windows form.
QString FilePlaceProblem(const QString& entry, const QString& programFolder);
QString ShortcutPlaceProblem(const QString& entry, const QString& programFolder);

// Refuses the whole log with RunError 321 naming the first entry that lies
// outside (`logName` and the entry's index in the message), so that a
// damaged or forged log deletes nothing at all.
void CheckLogPlaces(const CZorvekLog& log, const QString& programFolder, const QString& logName);
