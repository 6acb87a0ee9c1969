#pragma once

#include <QString>

namespace plat {

// Message box styles and answers, with the run time's numbers so that a
// flag set reads as the design writes it (vbYesNo + vbQuestion).
enum MsgStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

inline constexpr int kMsgButtonsMask = 0x0F;
inline constexpr int kMsgIconMask = 0x70;

// The one seam for every modal question the program asks and for ending the
// program, so that tests answer questions from a queue and never see a box.
class UiHost {
 public:
  virtual ~UiHost() = default;
  // Shows `prompt` modally; gives the answer (vbOK, vbYes, ...).
  virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
  // Asks for one line of text; Cancel gives the empty text.
  virtual QString inputBox(const QString& prompt, const QString& title,
                           const QString& defaultText) = 0;
  // Asks for a secret, such as the administrator ID: what is typed is
  // masked and never shown. Cancel gives the empty text.
  virtual QString secretBox(const QString& prompt, const QString& title) {
    return inputBox(prompt, title, QString());
  }
  // Ends the program's event loop.
  virtual void quit() = 0;
};

// The host in use. REQUIRES: SetUiHost was called (the program sets the real
// host at start, tests a fake). The host is not owned.
UiHost& Ui();
void SetUiHost(UiHost* host);
UiHost* CurrentUiHost();  // null when none is set

// The title of boxes that name none: the program's own name.
QString DefaultTitle();

// Shorthands that hold timer ticks while the box is up (see modal_scope.h)
// and put the default title in place of an empty one.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
QString SecretBox(const QString& prompt, const QString& title = QString());

}  // namespace plat
