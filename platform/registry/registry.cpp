/*
 * Offers registry calls in the manner of the Windows API on top of a key tree kept by the storage
 * module. Reading calls load the tree and search it; changing calls pass a lambda to
 * registry::Update, which hands them the tree and takes back a status and a changed flag. Names
 * and paths first go through CP932, as an A call would pass them. An open RegKey holds a path, not
 * a pointer into the tree, so the key can vanish while the handle is open.
 */
#include "platform/registry/registry.h"

#include "platform/registry/registry_storage.h"
#include "platform/text/cp932.h"

namespace plat {
namespace {

using registry::Tree;

// A text as an A call hands it over: through CP932, ending at its first NUL.
QString AsAnsi(const QString& text) {
  // Cut before converting, so what follows the NUL never counts: "ab", NUL, "cd" becomes "ab".
  const qsizetype nul = text.indexOf(QChar(0));
  return FromCp932(ToCp932(nul < 0 ? text : text.left(nul)));
}

// The key names of a path, or nullopt for a path that names no key of its
// own: empty, with an empty part, or with a control character.
std::optional<QStringList> KeyParts(const QString& subKey) {
  return registry::SplitPath(AsAnsi(subKey));
}

// The stored key of a path for the reading calls; "" is the root.
const registry::Key* FindKey(const Tree& tree, const QString& subKey) {
  // The result belongs to `tree`, so callers keep the loaded tree in a local while they use it.
  const auto parts = KeyParts(subKey);
  return parts ? tree.Find(parts->join(u'\\')) : nullptr;
}

}  // namespace

RegStatus RegCreateKey(RegRoot root, const QString& subKey, RegKey* key) {
  *key = RegKey();
  const auto parts = KeyParts(subKey);
  if (!parts) return RegStatus::kBadName;
  QString stored;
  const RegStatus status = registry::Update([&](Tree& tree, bool* changed) {
    *changed = tree.Create(*parts, &stored);
    return RegStatus::kOk;
  });
  // The lambda itself reports only kOk, so another status comes from Update. The handle is filled
  // in after this test and stays closed on failure.
  if (status != RegStatus::kOk) return status;
  key->root_ = root;
  key->path_ = stored;
  key->open_ = true;
  return RegStatus::kOk;
}

RegStatus RegCreateKey(const RegKey& parent, const QString& subKey, RegKey* key) {
  *key = RegKey();
  // `key` must be a different object from `parent`: it has just been reset, and a shared handle
  // would look closed here.
  if (!parent.isOpen()) return RegStatus::kBadHandle;
  // subKey is checked alone because joined to the parent's path it would no longer be empty.
  if (!KeyParts(subKey)) return RegStatus::kBadName;
  return RegCreateKey(parent.root(), parent.path() + u'\\' + subKey, key);
}

RegStatus RegSetValue(const RegKey& key, const QString& name, const QString& value) {
  if (!key.isOpen()) return RegStatus::kBadHandle;
  return registry::Update([&](Tree& tree, bool* changed) {
    *changed = tree.SetValue(key.path(), AsAnsi(name), AsAnsi(value));
    // A false result means the handle's path is no longer in the tree.
    return *changed ? RegStatus::kOk : RegStatus::kKeyDeleted;
  });
}

RegStatus RegCloseKey(RegKey* key) {
  // Closing resets the handle and leaves the stored tree alone; a second close gives kBadHandle.
  if (!key->isOpen()) return RegStatus::kBadHandle;
  *key = RegKey();
  return RegStatus::kOk;
}

RegStatus RegDeleteKey(RegRoot root, const QString& subKey) {
  const auto parts = KeyParts(subKey);
  if (!parts) return RegStatus::kBadName;
  return registry::Update([&](Tree& tree, bool* changed) {
    *changed = tree.Remove(parts->join(u'\\'));
    return *changed ? RegStatus::kOk : RegStatus::kNotFound;
  });
}

bool RegKeyExists(RegRoot root, const QString& subKey) {
  const auto tree = registry::Load();
  // The empty path stands for the root and is answered without a search: it exists whenever the
  // tree loads.
  return tree && (subKey.isEmpty() || FindKey(*tree, subKey));
}

std::optional<QString> RegQueryValue(RegRoot root, const QString& subKey, const QString& name) {
  const auto tree = registry::Load();
  const registry::Key* key = tree ? FindKey(*tree, subKey) : nullptr;
  if (!key) return std::nullopt;
  const QString folded = registry::Fold(AsAnsi(name));
  for (const registry::Value& value : key->values) {
    // Both names are folded for the comparison, and the first match wins.
    if (registry::Fold(value.name) == folded) return value.data;
  }
  return std::nullopt;
}

std::optional<QByteArray> RegQueryValueData(RegRoot root, const QString& subKey,
                                            const QString& name) {
  const auto value = RegQueryValue(root, subKey, name);
  if (!value) return std::nullopt;
  // The closing NUL is part of the data: "abc" gives 4 bytes and an empty value gives 1.
  return ToCp932(*value) + QByteArray(1, '\0');
}

QStringList RegSubKeyNames(RegRoot root, const QString& subKey) {
  const auto tree = registry::Load();
  if (!tree || (!subKey.isEmpty() && !FindKey(*tree, subKey))) return {};
  // Uses the path as stored, not as the caller spelled it. The test above has already ruled out a
  // null key.
  return tree->SubKeyNames(subKey.isEmpty() ? QString() : FindKey(*tree, subKey)->path);
}

QStringList RegValueNames(RegRoot root, const QString& subKey) {
  const auto tree = registry::Load();
  const registry::Key* key = tree ? FindKey(*tree, subKey) : nullptr;
  QStringList names;
  if (key) {
    for (const registry::Value& value : key->values) names.append(value.name);
  }
  // A missing key and a key without values both give an empty list.
  return names;
}

}  // namespace plat
