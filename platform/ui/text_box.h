#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace plat {

// A text box's maximum length as the program means it: it restrains what
// the user types, pastes or drops (an insertion keeps only what fits, a key
// that does not fit is refused without a change), never a text the program
// puts in with PutText. Qt's own maximum length would cut that text too.
void SetTypingLimit(QLineEdit* box, int limit);
// The same with the text's length told by `measure` (a box that feeds a
// field of CP932 bytes counts bytes). A change stands when the text then
// measures at most `limit`, or no more than before it.
void SetTypingLimit(QLineEdit* box, int limit, std::function<int(const QString&)> measure);
// The limit set with SetTypingLimit; 0 for none.
int TypingLimit(const QLineEdit* box);

// Puts a text the program gives (a stored answer, a title) into the box
// whole, whatever its typing limit, with the cursor at its start. The user
// may delete from a text longer than the limit, but not make it longer.
void PutText(QLineEdit* box, const QString& text);

}  // namespace plat
