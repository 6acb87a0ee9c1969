#include "platform/help/help_file.h"

// The keyword index of a help file.

namespace plat {

QString HelpFile::KeywordKey(const QString& keyword) {
  return keyword.trimmed().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

void HelpFile::buildIndex() {
  index_.clear();
  for (size_t i = 0; i < topics_.size(); ++i) {
    for (const QString& keyword : topics_[i].keywords) {
      Entry& entry = index_[KeywordKey(keyword)];
      if (entry.shown.isEmpty()) entry.shown = keyword;
      // A topic lists a key once, so each topic appears once per entry.
      entry.topics.append(static_cast<int>(i));
    }
  }
}

QStringList HelpFile::keywords() const { return keywordsStartingWith(QString()); }

QStringList HelpFile::keywordsStartingWith(const QString& partial) const {
  const QString key = KeywordKey(partial);
  QStringList found;
  for (auto it = index_.lower_bound(key); it != index_.end() && it->first.startsWith(key); ++it)
    found.append(it->second.shown);
  return found;
}

QList<int> HelpFile::topicsOfKeyword(const QString& keyword) const {
  const auto it = index_.find(KeywordKey(keyword));
  return it == index_.end() ? QList<int>() : it->second.topics;
}

}  // namespace plat
