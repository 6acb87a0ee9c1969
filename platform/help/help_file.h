#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace plat {

// The program's own help file: UTF-8 text (a leading byte order mark is
// skipped; LF, CR LF or CR line ends), read line by line.
//
//   # a comment: "#" first on a line, before the first topic only
//   @title hakuro ヘルプ            before the first topic: the file's title
//   @topic start                    a topic begins; the id is [A-Za-z0-9_.-]+
//   @title はじめに                 its title (once, required)
//   @keywords 起動; 管理者           keywords, ";" or "；" between them
//   ## Markdown lines ...           the body, CommonMark with GitHub's tables
//   @see opening making             see-also ids, spaces or commas between
//
// Only lines starting with "@" are the file's own; everything else in a topic
// is its Markdown body, kept as written but for the blank lines around it
// (a body line that must start with "@" is written "\@", which Markdown shows
// as "@"). Links to "topic:<id>" lead to another topic. The lines of one
// paragraph join with a space, so Japanese paragraphs are written on one line.
//
// The first topic is the contents page. @see ids may name no topic (the
// viewer shows those as plain text); everything else that is wrong makes the
// whole file an error with the line it was found on.
inline constexpr qint64 kMaxHelpFileBytes = 1 << 20;
inline constexpr int kMaxHelpTopics = 1000;
inline constexpr int kMaxHelpLineChars = 4000;
inline constexpr int kMaxHelpKeywordsPerTopic = 200;

struct HelpTopic {
  QString id;
  QString title;
  QStringList keywords;  // as written, without repeats
  QString markdown;      // the body
  QStringList seeAlso;   // topic ids
};

class HelpFile {
 public:
  // Failures leave an empty file with error() set; never throws.
  static HelpFile Parse(const QByteArray& bytes);
  static HelpFile Load(const QString& hostPath);

  bool ok() const { return error_.isEmpty(); }
  QString error() const { return error_; }
  QString title() const { return title_; }  // empty when the file names none

  const std::vector<HelpTopic>& topics() const { return topics_; }
  int indexOf(const QString& id) const;  // -1 for none

  // The keyword index. Keywords are matched on a key that ignores case and
  // the width of kana and letters (NFKC, case folded); keywords with the same
  // key are one entry, shown as first written. The index is sorted by that
  // key in code point order, so it is the same in every locale.
  QStringList keywords() const;
  // The keywords whose key starts with that of `partial` (all for empty).
  QStringList keywordsStartingWith(const QString& partial) const;
  // The topics of one keyword, in file order; empty for no such keyword.
  QList<int> topicsOfKeyword(const QString& keyword) const;

  static QString KeywordKey(const QString& keyword);

 private:
  friend class HelpParser;
  struct Entry {
    QString shown;
    QList<int> topics;
  };
  void buildIndex();

  QString error_;
  QString title_;
  std::vector<HelpTopic> topics_;
  std::map<QString, Entry> index_;  // by KeywordKey
};

}  // namespace plat
