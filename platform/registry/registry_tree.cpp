#include "platform/registry/registry_tree.h"

#include <algorithm>

namespace plat::registry {

QString Fold(const QString& name) { return name.toCaseFolded(); }

std::optional<QStringList> SplitPath(const QString& path) {
  const auto isControl = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; };
  const QStringList parts = path.split(u'\\');
  for (const QString& part : parts) {
    if (part.isEmpty() || std::any_of(part.begin(), part.end(), isControl)) return std::nullopt;
  }
  return parts;
}

const Key* Tree::Find(const QString& path) const {
  const auto it = keys_.find(Fold(path));
  return it == keys_.end() ? nullptr : &it->second;
}

bool Tree::Create(const QStringList& parts, QString* storedPath) {
  bool added = false;
  QString path;
  for (const QString& part : parts) {
    const QString wanted = path.isEmpty() ? part : path + u'\\' + part;
    auto [it, inserted] = keys_.try_emplace(Fold(wanted), Key{wanted, {}});
    added = added || inserted;
    path = it->second.path;
  }
  *storedPath = path;
  return added;
}

bool Tree::SetValue(const QString& path, const QString& name, const QString& data) {
  const auto it = keys_.find(Fold(path));
  if (it == keys_.end()) return false;
  for (Value& value : it->second.values) {
    if (Fold(value.name) == Fold(name)) {
      value.data = data;
      return true;
    }
  }
  it->second.values.append({name, data});
  return true;
}

bool Tree::Remove(const QString& path) {
  const QString folded = Fold(path);
  const auto it = keys_.find(folded);
  if (it == keys_.end()) return false;
  keys_.erase(it);
  // Keys below follow their own prefix, not necessarily the key itself:
  // "a b" sorts between "a" and "a\b".
  const QString below = folded + u'\\';
  auto first = keys_.lower_bound(below), last = first;
  while (last != keys_.end() && last->first.startsWith(below)) ++last;
  keys_.erase(first, last);
  return true;
}

QStringList Tree::SubKeyNames(const QString& path) const {
  const QString below = path.isEmpty() ? QString() : Fold(path) + u'\\';
  QStringList names;
  for (auto it = keys_.lower_bound(below); it != keys_.end() && it->first.startsWith(below); ++it) {
    if (!it->first.mid(below.size()).contains(u'\\')) {
      names.append(it->second.path.mid(below.size()));
    }
  }
  return names;
}

}  // namespace plat::registry
