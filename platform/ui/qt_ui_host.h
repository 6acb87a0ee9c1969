#pragma once

#include <memory>

#include "platform/ui/ui_host.h"

class QDialog;
class QMessageBox;
class QWidget;

namespace plat {

// The box QtUiHost::msgBox runs, made but not shown: its icon, title and
// Japanese buttons for `style`. Esc and the close box give the Cancel
// button's answer, or OK's in a box of one button; a Yes/No box has no way
// out but its two buttons, as on Windows.
std::unique_ptr<QMessageBox> MakeMsgBox(const QString& prompt, int style, const QString& title,
                                        QWidget* parent = nullptr);
// What the user chose in a box made by MakeMsgBox (vbOK, vbYes, ...).
int MsgBoxAnswer(const QMessageBox& box);

// The input box QtUiHost runs, made but not shown; `masked` hides what is
// typed. Its one line box is the dialog's only QLineEdit.
std::unique_ptr<QDialog> MakeInputBox(const QString& prompt, const QString& title,
                                      const QString& defaultText, bool masked,
                                      QWidget* parent = nullptr);

// The real host: Qt message boxes and a small input box with Japanese
// button captions, and the application's event loop.
class QtUiHost : public UiHost {
 public:
  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title,
                   const QString& defaultText) override;
  QString secretBox(const QString& prompt, const QString& title) override;
  void quit() override;
};

}  // namespace plat
