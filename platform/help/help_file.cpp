/*
 * Turns the bytes of a help file into topics. Load reads a bounded amount and hands it to Parse,
 * which turns away empty, oversized, binary or non-UTF-8 input before HelpParser walks the lines.
 * The parser writes straight into the HelpFile it was given, and the last topic in its list is the
 * one being read. The first fault ends the walk; Parse then clears the title and topics, so that
 * only the error remains. The keyword index is built after a successful walk only.
 */
#include "platform/help/help_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace plat {

// Reads the lines of one file into a HelpFile; stops at the first fault.
class HelpParser {
 public:
  explicit HelpParser(HelpFile& file) : file_(file) {}

  bool run(const QString& text) {
    QString lines = text;
    // CR LF has to go first: replacing lone CRs first would make two line ends of each CR LF and
    // throw off the line numbers in errors.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QString& line : lines.split(u'\n')) {
      ++lineNo_;
      if (!readLine(line)) return false;
    }
    // No @topic line follows the last topic, so it is closed and checked here.
    if (!endTopic()) return false;
    if (file_.topics_.empty()) return fail(QStringLiteral("トピックがひとつもありません。"), 0);
    return true;
  }

 private:
  bool readLine(const QString& line) {
    if (line.size() > kMaxHelpLineChars) return fail(QStringLiteral("行が長すぎます。"));
    if (line.startsWith(u'@')) {
      QString text = line;
      text.replace(u'\t', u' ');
      const qsizetype space = text.indexOf(u' ');
      // For "@topic start" the space is at 6, so mid(1, 5) gives "topic"; with no space, -1 takes
      // the whole rest and the value is empty.
      const QString name = text.mid(1, space < 0 ? -1 : space - 1);
      return directive(name, space < 0 ? QString() : text.mid(space + 1).trimmed());
    }
    if (topic() != nullptr) {
      body_.append(line);
      return true;
    }
    // Inside a topic this is not reached, so "#" lines there stay in the body as Markdown
    // headings.
    if (line.startsWith(u'#') || line.trimmed().isEmpty()) return true;
    return fail(QStringLiteral("@topic より前に本文があります。"));
  }

  bool directive(const QString& name, const QString& value) {
    if (name == u"topic") return beginTopic(value);
    if (name == u"title") {
      QString& title = topic() != nullptr ? topic()->title : file_.title_;
      if (!title.isEmpty()) return fail(QStringLiteral("@title が二度あります。"));
      if (value.isEmpty()) return fail(QStringLiteral("@title の文字がありません。"));
      title = value;
      return true;
    }
    if (topic() == nullptr)
      return fail(QStringLiteral("@%1 が @topic より前にあります。").arg(name));
    if (name == u"keywords") return addKeywords(value);
    if (name == u"see") {
      static const QRegularExpression separators(QStringLiteral("[\\s,、]+"));
      // Appends, so several @see lines in one topic add up.
      topic()->seeAlso += value.split(separators, Qt::SkipEmptyParts);
      return true;
    }
    return fail(QStringLiteral("「@%1」という指定はありません。").arg(name));
  }

  bool beginTopic(const QString& id) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // The previous topic must be closed before the new one is pushed, because topic() is the last
    // element and the collected body would otherwise go to the new topic.
    if (!endTopic()) return false;
    if (!valid.match(id).hasMatch())
      return fail(QStringLiteral("トピック名「%1」が使えない形です。").arg(id));
    if (file_.indexOf(id) >= 0)
      return fail(QStringLiteral("トピック「%1」が二つあります。").arg(id));
    if (static_cast<int>(file_.topics_.size()) >= kMaxHelpTopics)
      return fail(QStringLiteral("トピックが多すぎます。"));
    // Growing the vector can move the topics, so a pointer from topic() must not be kept across
    // this call.
    file_.topics_.push_back(HelpTopic{id, {}, {}, {}, {}});
    // Kept because a missing title is noticed only when the topic ends, while the error should
    // point at its @topic line.
    topicLine_ = lineNo_;
    return true;
  }

  bool endTopic() {
    endBody();
    if (topic() != nullptr && topic()->title.isEmpty())
      return fail(QStringLiteral("トピック「%1」に @title がありません。").arg(topic()->id),
                  topicLine_);
    return true;
  }

  bool addKeywords(const QString& value) {
    static const QRegularExpression separators(QStringLiteral("[;；]"));
    QStringList& keywords = topic()->keywords;
    for (const QString& part : value.split(separators)) {
      const QString keyword = part.trimmed();
      if (keyword.isEmpty()) continue;
      // Compared by key, so a repeat that differs only in case or width is dropped, the first
      // spelling stays, and the repeat does not count towards the limit.
      const QString key = HelpFile::KeywordKey(keyword);
      const bool seen = std::any_of(keywords.begin(), keywords.end(), [&](const QString& k) {
        return HelpFile::KeywordKey(k) == key;
      });
      if (seen) continue;
      if (keywords.size() >= kMaxHelpKeywordsPerTopic)
        return fail(QStringLiteral("キーワードが多すぎます。"));
      keywords.append(keyword);
    }
    return true;
  }

  // The body without the blank lines before and after it.
  void endBody() {
    const auto blank = [](const QString& line) { return line.trimmed().isEmpty(); };
    while (!body_.isEmpty() && blank(body_.front())) body_.removeFirst();
    while (!body_.isEmpty() && blank(body_.back())) body_.removeLast();
    if (topic() != nullptr) topic()->markdown = body_.join(u'\n');
    body_.clear();
  }

  HelpTopic* topic() { return file_.topics_.empty() ? nullptr : &file_.topics_.back(); }

  bool fail(const QString& why) { return fail(why, lineNo_); }
  bool fail(const QString& why, int line) {
    file_.error_ = line > 0 ? QStringLiteral("%1 行目: %2").arg(line).arg(why) : why;
    return false;
  }

  HelpFile& file_;
  QStringList body_;  // the lines of the topic being read
  int lineNo_ = 0;
  int topicLine_ = 0;
};

HelpFile HelpFile::Parse(const QByteArray& bytes) {
  HelpFile file;
  HelpParser parser(file);
  QStringDecoder decoder(QStringDecoder::Utf8);
  if (bytes.isEmpty()) {
    file.error_ = QStringLiteral("ヘルプファイルが空です。");
  } else if (bytes.size() > kMaxHelpFileBytes) {
    file.error_ = QStringLiteral("ヘルプファイルが大きすぎます。");
  } else if (bytes.contains('\0')) {
    file.error_ = QStringLiteral("ヘルプファイルの形式ではありません。");
  } else if (const QString text = decoder(bytes); decoder.hasError()) {
    file.error_ = QStringLiteral("ヘルプファイルの文字が読めません (UTF-8 ではありません)。");
  } else if (parser.run(text)) {
    file.buildIndex();
    return file;
  }
  file.title_.clear();
  file.topics_.clear();
  return file;
}

HelpFile HelpFile::Load(const QString& hostPath) {
  QFile in(hostPath);
  if (!in.open(QIODevice::ReadOnly)) {
    HelpFile file;
    file.error_ = QStringLiteral("ヘルプファイル %1 を開けません。").arg(hostPath);
    return file;
  }
  // One byte past the cap, so that an over-long file is told from a full one.
  return Parse(in.read(kMaxHelpFileBytes + 1));
}

int HelpFile::indexOf(const QString& id) const {
  // Ids match exactly, case included.
  for (size_t i = 0; i < topics_.size(); ++i) {
    if (topics_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace plat
