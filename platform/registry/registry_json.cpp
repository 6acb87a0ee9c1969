// The JSON form of the registry file (see registry.h).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <initializer_list>

#include "platform/registry/registry_tree.h"

namespace plat::registry {
namespace {

const QString kFormat = QStringLiteral("HAKURO REGISTRY");
const QString kRoot = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kSz = QStringLiteral("REG_SZ");

// True when `object` has exactly these members: a file with more is not
// rewritten, as the rewrite would lose them.
bool HasExactly(const QJsonObject& object, std::initializer_list<const char*> names) {
  if (object.size() != qsizetype(names.size())) return false;
  for (const char* name : names) {
    if (!object.contains(QLatin1String(name))) return false;
  }
  return true;
}

// Adds the values of one key entry; false when one is not a REG_SZ value.
bool ReadValues(const QJsonValue& values, const QString& path, Tree* tree) {
  if (!values.isArray()) return false;
  for (const QJsonValue& entry : values.toArray()) {
    const QJsonObject value = entry.toObject();
    if (!HasExactly(value, {"name", "type", "data"}) || !value["name"].isString() ||
        value["type"] != kSz || !value["data"].isString()) {
      return false;
    }
    tree->SetValue(path, value["name"].toString(), value["data"].toString());
  }
  return true;
}

}  // namespace

QByteArray Tree::ToJson() const {
  QJsonArray keys;
  for (const auto& [folded, key] : keys_) {
    QJsonArray values;
    for (const Value& value : key.values) {
      values.append(QJsonObject{{"name", value.name}, {"type", kSz}, {"data", value.data}});
    }
    keys.append(QJsonObject{{"key", key.path}, {"values", values}});
  }
  // Members come out in name order, keys in folded path order.
  const QJsonObject top{{"format", kFormat}, {"version", 1}, {kRoot, keys}};
  return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

std::optional<Tree> Tree::FromJson(const QByteArray& json) {
  const QByteArray bom = "\xEF\xBB\xBF";
  QJsonParseError error;
  const QJsonDocument document =
      QJsonDocument::fromJson(json.startsWith(bom) ? json.mid(bom.size()) : json, &error);
  const QJsonObject top = document.object();
  if (error.error != QJsonParseError::NoError ||
      !HasExactly(top, {"format", "version", "HKEY_LOCAL_MACHINE"}) || top["format"] != kFormat ||
      top["version"] != 1 || !top[kRoot].isArray()) {
    return std::nullopt;
  }
  Tree tree;
  for (const QJsonValue& entry : top[kRoot].toArray()) {
    const QJsonObject key = entry.toObject();
    const auto parts = SplitPath(key["key"].toString());
    if (!HasExactly(key, {"key", "values"}) || !key["key"].isString() || !parts) {
      return std::nullopt;
    }
    QString path;
    tree.Create(*parts, &path);
    if (!ReadValues(key["values"], path, &tree)) return std::nullopt;
  }
  return tree;
}

}  // namespace plat::registry
