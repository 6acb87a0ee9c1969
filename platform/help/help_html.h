#pragma once

#include <QList>
#include <QString>

#include "platform/help/help_file.h"

namespace plat {

// The pages the help viewer shows, as the simple HTML a text browser takes.
// Links to topics are "topic:<id>" (see TopicIdOfLink).

// One topic: its title, body and see-also links; ids that name no topic are
// shown as plain text.
QString TopicHtml(const HelpFile& file, int topic);
// The chooser for a keyword that belongs to several topics.
QString ChooserHtml(const HelpFile& file, const QString& keyword, const QList<int>& topics);
// A message in place of a topic.
QString MessageHtml(const QString& message);

QString TopicLink(const QString& id);
// The id a link names, or the empty text when it is not a topic link.
QString TopicIdOfLink(const QString& link);

}  // namespace plat
