/*
 * Turns one topic, or the topics that share a keyword, into a single Markdown string. Titles,
 * keywords and unknown ids are escaped so that they show literally, while a topic's own markdown
 * goes in untouched. Links carry the topic's id, which TopicIdOfLink takes out again.
 */
#include "platform/help/help_page.h"

#include <QStringList>

namespace plat {
namespace {

const QString kTopicScheme = QStringLiteral("topic:");

QString Heading(const QString& text) { return QStringLiteral("# ") + MarkdownEscaped(text); }

QString Link(const HelpFile& file, int topic) {
  const HelpTopic& t = file.topics()[topic];
  return QStringLiteral("[%1](%2)").arg(MarkdownEscaped(t.title), TopicLink(t.id));
}

QString SeeAlso(const HelpFile& file, const QStringList& ids) {
  QStringList links;
  for (const QString& id : ids) {
    const int index = file.indexOf(id);
    links.append(index < 0 ? MarkdownEscaped(id) : Link(file, index));
  }
  return QStringLiteral("---\n\n**関連項目**　") + links.join(QStringLiteral("　"));
}

}  // namespace

QString TopicPage(const HelpFile& file, int topic) {
  const HelpTopic& t = file.topics()[topic];
  QStringList parts{Heading(t.title)};
  if (!t.markdown.isEmpty()) parts.append(t.markdown);
  if (!t.seeAlso.isEmpty()) parts.append(SeeAlso(file, t.seeAlso));
  // The blank line between parts matters: a "---" right below a line of text would turn that text
  // into a heading instead of drawing a rule.
  return parts.join(QStringLiteral("\n\n")) + u'\n';
}

QString ChooserPage(const HelpFile& file, const QString& keyword, const QList<int>& topics) {
  QString page = Heading(QStringLiteral("「%1」").arg(keyword)) +
                 QStringLiteral(
                     "\n\nこのことばは次のトピックにあります。"
                     "読みたいものを選んでください。\n\n");
  for (int topic : topics) page += QStringLiteral("- ") + Link(file, topic) + u'\n';
  return page;
}

QString TopicLink(const QString& id) { return kTopicScheme + id; }

QString TopicIdOfLink(const QString& link) {
  return link.startsWith(kTopicScheme) ? link.mid(kTopicScheme.size()) : QString();
}

// Unicode classes ASCII signs such as + = | ~ as symbols, not punctuation, so both tests are
// needed. "a*b" becomes "a\*b"; Japanese text passes unchanged.
QString MarkdownEscaped(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    // CommonMark takes a backslash before any ASCII punctuation as the
    // character itself.
    if (c.unicode() < 0x80 && (c.isPunct() || c.isSymbol())) escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace plat
