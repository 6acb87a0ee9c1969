#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The uninstall log as "Zorvek.log" holds it: what one installation made.
struct ZorvekLogRecord {
  QStringList File;  // full path of each copied file, in copying order
  qint16 FNum = -1;  // highest index in use in File; -1: none
  QStringList Menu;  // full path of each shortcut file made, in making order
  qint16 MNum = -1;  // highest index in use in Menu; -1: none
  QString Title;     // the product's display name
  QString RegKey;    // the product's key under the Uninstall key
};

// The record's bytes; an empty list is stored as an array never given elements.
// Throws RunError 6 when a text is longer than a record can hold.
QByteArray EncodeZorvekLog(const ZorvekLogRecord& log);

// The record at the start of `bytes` (bytes after it are ignored). Damage is
// refused with a RunError naming `what` and the offset: a record cut short,
// a bad array descriptor, more elements than the bytes could hold, or a count
// outside -1 up to the last index of its array (the uninstaller would reach
// past the list).
ZorvekLogRecord DecodeZorvekLog(const QByteArray& bytes, const QString& what = QString());
