#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace plat {

// The system registry as the install programs use it: keys under
// HKEY_LOCAL_MACHINE holding REG_SZ values, as RegCreateKeyA, RegSetValueExA,
// RegCloseKey and RegDeleteKeyA give them.
//
// Names. A key path is key names joined by "\"; key names and value names
// compare without regard to case (full Unicode case folding, so "ＳＯＦＴ" and
// "ｓｏｆｔ" or "Σ" and "σ" are one name) and keep the case in which they were
// first written. Texts pass through code page 932 as the A calls take them: a
// character that CP932 lacks becomes '?', and a value ends at its first NUL.
// A key path is refused (kBadName) when it is empty or has an empty part
// (a leading, trailing or doubled "\"), and when a key name holds a control
// character; so no call ever opens, writes or deletes the root through an
// empty name. The empty value name is the key's default value.
//
// Storage. The whole registry is one JSON document in UTF-8, by default
// <host folder of drive C:>/WINDOWS/hakuro-registry.json (the Windows folder
// "C:\WINDOWS" of the drive table, made when missing); the environment
// variable HAKURO_REGISTRY_FILE, read at every call, names another host file.
// Key names never become host paths. The file reads:
//
//   {
//       "HKEY_LOCAL_MACHINE": [
//           {
//               "key": "SOFTWARE",
//               "values": [
//               ]
//           },
//           {
//               "key": "SOFTWARE\\Tovensoft",
//               "values": [
//                   {
//                       "data": "サンプル",
//                       "name": "DisplayName",
//                       "type": "REG_SZ"
//                   }
//               ]
//           }
//       ],
//       "format": "HAKURO REGISTRY",
//       "version": 1
//   }
//
// one entry per key, in the order of their case-folded paths (parents before
// children), each with its values in the order first set ("" names the
// default value). Written indented, members in name order, so one registry
// always gives the same bytes. A missing file is an empty registry; a leading
// UTF-8 byte order mark is skipped. A file that does not read this way (not
// JSON, empty or cut short, a member missing or more, another type, a key
// path refused as above) is never overwritten: every call then fails with
// kStorageFailed and leaves it as it is. A member named twice in one object
// counts once, with its last value, as JSON readers take it.
//
// Every change reads the file, changes it and writes it back through
// WriteWholeHostFile (beside it, synced, renamed over it), under an exclusive
// lock on the lock file "<file>.lock", so that processes writing at once lose
// nothing, a reader always sees a whole file and a write that fails (a full
// disk: kStorageFailed) leaves the old file. The file keeps its mode.

enum class RegRoot { kLocalMachine };

// What a call returns, after the Windows error codes that it stands for.
enum class RegStatus {
  kOk,             // ERROR_SUCCESS
  kNotFound,       // ERROR_FILE_NOT_FOUND: no such key or value
  kBadName,        // ERROR_BAD_PATHNAME: empty key path, empty part, control character
  kBadHandle,      // ERROR_INVALID_HANDLE: a closed key
  kKeyDeleted,     // ERROR_KEY_DELETED: the open key was deleted meanwhile
  kStorageFailed,  // ERROR_REGISTRY_IO_FAILED: the file cannot be read, parsed or written
};

// An open key: its root and its path in the case as stored.
class RegKey {
 public:
  RegKey() = default;
  bool isOpen() const { return open_; }
  RegRoot root() const { return root_; }
  const QString& path() const { return path_; }

 private:
  friend RegStatus RegCreateKey(RegRoot, const QString&, RegKey*);
  friend RegStatus RegCloseKey(RegKey*);
  RegRoot root_ = RegRoot::kLocalMachine;
  QString path_;
  bool open_ = false;
};

// Opens `subKey` of `root`, creating it and every missing key above it.
RegStatus RegCreateKey(RegRoot root, const QString& subKey, RegKey* key);
// The same for a path below an open key.
RegStatus RegCreateKey(const RegKey& parent, const QString& subKey, RegKey* key);
// Sets the REG_SZ value `name` of an open key to `value`.
RegStatus RegSetValue(const RegKey& key, const QString& name, const QString& value);
// Closes the key (kBadHandle when it is not open).
RegStatus RegCloseKey(RegKey* key);
// Deletes `subKey` of `root` with every key below it, as Windows 95 does
// (Windows NT refuses a key that has subkeys; the install programs' keys
// have none). The root itself, an empty path and a missing key are refused.
RegStatus RegDeleteKey(RegRoot root, const QString& subKey);

// Reading, for the uninstaller and tests. An empty `subKey` is the root.
bool RegKeyExists(RegRoot root, const QString& subKey);
std::optional<QString> RegQueryValue(RegRoot root, const QString& subKey, const QString& name);
// The value's data as RegQueryValueExA gives it: its CP932 bytes and a NUL.
std::optional<QByteArray> RegQueryValueData(RegRoot root, const QString& subKey,
                                            const QString& name);
// Names of the subkeys (in name order) and of the values (in the order first
// set) of a key, in their stored case.
QStringList RegSubKeyNames(RegRoot root, const QString& subKey);
QStringList RegValueNames(RegRoot root, const QString& subKey);

// The host path of the storage file, as chosen above (empty when drive C:
// has no folder and no override is set).
QString RegistryFilePath();

}  // namespace plat
