#pragma once

#include <QList>
#include <QString>

#include "platform/help/help_file.h"

namespace plat {

// The pages the help viewer shows, as Markdown. Links to topics are
// "topic:<id>" (see TopicIdOfLink).

// One topic: its title as the page's heading, its body, then its see-also
// links; ids that name no topic are shown as plain text.
QString TopicPage(const HelpFile& file, int topic);
// The chooser for a keyword that belongs to several topics.
QString ChooserPage(const HelpFile& file, const QString& keyword, const QList<int>& topics);

QString TopicLink(const QString& id);
// The id a link names, or the empty text when it is not a topic link.
QString TopicIdOfLink(const QString& link);

// `text` as Markdown that shows it as it is.
QString MarkdownEscaped(const QString& text);

}  // namespace plat
