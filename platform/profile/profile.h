#pragma once

#include <QByteArray>
#include <QString>

namespace plat {

// Windows profile files ("tavix.ini"): CP932 text lines, CR LF, sections in
// square brackets, key=value lines. Section and key names compare without
// regard to case and to blanks around them.

// Longest value a read gives back, in bytes, as a 1024-byte buffer allows.
inline constexpr int kProfileValueMax = 1023;

// The value of `key` in `section` of the file at `winPath`, blanks around it
// removed and one pair of enclosing quotes (" or ') stripped; the empty text
// when the file, the section or the key is missing or the path is no
// ordinary file. Cut at kProfileValueMax bytes, never inside a double-byte
// character.
QString ReadProfileString(const QString& section, const QString& key, const QString& winPath);

// Sets `key` in `section` to `value`, creating the file, the section or the
// key when missing; every other line stays byte for byte. The new content
// replaces the file through WriteWholeFile (written beside it, synced and
// renamed over it), so a crash or a full disk never leaves half a file.
// False, as WritePrivateProfileString, when the file could not be written;
// the old file then stays as it was. A read-only file is not written.
bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                        const QString& winPath);

// The same on file contents in memory, for the file routines above and tests.
QByteArray ProfileLookup(const QByteArray& content, const QString& section, const QString& key,
                         bool* found = nullptr);
QByteArray ProfileUpdate(const QByteArray& content, const QString& section, const QString& key,
                         const QString& value);

}  // namespace plat
