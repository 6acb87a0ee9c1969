/*
 * Builds complete HTML pages as strings from a parsed help file: a topic, a keyword chooser or a
 * bare message. The pages are joined from fragments and wrapped by Page as the last step. Titles,
 * block text and messages are escaped at the point where they enter a fragment, so finished
 * fragments can be joined without escaping them again. No state is kept between calls.
 */
#include "platform/help/help_html.h"

#include <QStringList>

namespace plat {
namespace {

const QString kTopicScheme = QStringLiteral("topic:");

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Title(const QString& title) {
  return QStringLiteral(
             "<p style=\"font-size:x-large; font-weight:bold; color:#1c4f8c;"
             " margin-bottom:8px\">%1</p>")
      .arg(Escaped(title));
}

QString Anchor(const HelpFile& file, int topic) {
  const HelpTopic& t = file.topics()[topic];
  // Both values go into one arg call, which fills the two placeholders in a single pass, so a "%2"
  // inside an id is not replaced by the title.
  return QStringLiteral("<a href=\"%1\">%2</a>").arg(TopicLink(t.id), Escaped(t.title));
}

QString Body(const std::vector<HelpBlock>& blocks) {
  QString html;
  bool inList = false;
  for (const HelpBlock& block : blocks) {
    const bool item = block.kind == HelpBlock::kListItem;
    // A list tag is written only where the kind changes: item, item, paragraph gives the opening
    // tag before the first item and the closing tag before the paragraph.
    if (item != inList) html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
    inList = item;
    const QString text = Escaped(block.text);
    switch (block.kind) {
      case HelpBlock::kListItem:
        html += QStringLiteral("<li>%1</li>").arg(text);
        break;
      case HelpBlock::kHeading:
        html += QStringLiteral(
                    "<p style=\"font-weight:bold; color:#1c4f8c; margin-top:12px\">"
                    "■ %1</p>")
                    .arg(text);
        break;
      case HelpBlock::kParagraph:
        html += QStringLiteral("<p>%1</p>").arg(text);
        break;
    }
  }
  // A list that runs to the last block has no later block to close it.
  if (inList) html += QStringLiteral("</ul>");
  return html;
}

QString SeeAlso(const HelpFile& file, const QStringList& ids) {
  if (ids.isEmpty()) return QString();
  QStringList links;
  for (const QString& id : ids) {
    const int index = file.indexOf(id);
    links.append(index < 0 ? Escaped(id) : Anchor(file, index));
  }
  return QStringLiteral("<hr><p><b>関連項目</b>　%1</p>").arg(links.join(QStringLiteral("　")));
}

QString Page(const QString& inner) {
  return QStringLiteral("<html><body style=\"line-height:140%\">%1</body></html>").arg(inner);
}

}  // namespace

QString TopicHtml(const HelpFile& file, int topic) {
  const HelpTopic& t = file.topics()[topic];
  return Page(Title(t.title) + Body(t.body) + SeeAlso(file, t.seeAlso));
}

QString ChooserHtml(const HelpFile& file, const QString& keyword, const QList<int>& topics) {
  QString items;
  for (int topic : topics) items += QStringLiteral("<li>%1</li>").arg(Anchor(file, topic));
  const QString list =
      QStringLiteral(
          "<p>このことばは次のトピックにあります。読みたいものを選んでください。</p>"
          "<ul>%1</ul>")
          .arg(items);
  // The keyword goes in raw because Title escapes it; escaping it here too would show entities to
  // the reader.
  return Page(Title(QStringLiteral("「%1」").arg(keyword)) + list);
}

QString MessageHtml(const QString& message) {
  return Page(QStringLiteral("<p>%1</p>").arg(Escaped(message)));
}

QString TopicLink(const QString& id) { return kTopicScheme + id; }

QString TopicIdOfLink(const QString& link) {
  return link.startsWith(kTopicScheme) ? link.mid(kTopicScheme.size()) : QString();
}

}  // namespace plat
