#pragma once

#include <QString>
#include <QStringList>

namespace plat {

// One Program Manager command as one execute transaction carries it:
// "[Name]" or "[Name(p1,p2,...)]". A parameter is either plain text, which
// cannot hold , ( ) [ ] or a double quote and loses the blanks around it, or
// a text in double quotes, in which "" stands for one " and every other
// character is kept as it is. Blanks between the pieces do not count.
struct [[nodiscard]] ProgmanCommand {
  bool ok = false;
  QString error;       // why the text was refused, when !ok
  QString name;        // the command's name as written
  QStringList params;  // none for "[Name]"; "[Name()]" has one empty parameter
};

// Reads an execute text that holds exactly one command. A text with no
// command, with a second command, with anything but blanks around the
// command, with a parameter list that does not read as above, or with a
// control character anywhere is refused, so that no text of a parameter can
// shift the others or add a command.
ProgmanCommand ParseProgmanCommand(const QString& text);

// `value` in double quotes with each " doubled: the form in which any text
// passes as exactly one parameter.
QString QuoteProgmanParameter(const QString& value);

}  // namespace plat
