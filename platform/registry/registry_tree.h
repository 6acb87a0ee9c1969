#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// The registry of HKEY_LOCAL_MACHINE in memory and its JSON form (see
// registry.h). Not part of the platform interface.
namespace plat::registry {

// A key or value name as it is compared: case folded.
QString Fold(const QString& name);

// The key names of a path, or nullopt when one is empty or holds a control
// character.
std::optional<QStringList> SplitPath(const QString& path);

struct Value {
  QString name;  // as first written
  QString data;
};

struct Key {
  QString path;  // key names joined by "\", each as first written
  QList<Value> values;
};

class Tree {
 public:
  // The key at `path` (any case), or null.
  const Key* Find(const QString& path) const;
  // Makes the key of `parts` and every missing key above it; gives its path
  // as stored. True when a key was added.
  bool Create(const QStringList& parts, QString* storedPath);
  // Sets a value of an existing key; false when the key is missing.
  bool SetValue(const QString& path, const QString& name, const QString& data);
  // Removes the key and every key below it; false when it is missing.
  bool Remove(const QString& path);
  // The names of the keys right below `path` ("" for the top).
  QStringList SubKeyNames(const QString& path) const;

  // The same tree always gives the same bytes.
  QByteArray ToJson() const;
  // Anything not in the JSON form, empty bytes included, is nullopt.
  static std::optional<Tree> FromJson(const QByteArray& json);

 private:
  std::map<QString, Key> keys_;  // by folded path
};

}  // namespace plat::registry
