#include "platform/ui/qt_ui_host.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/fonts.h"

namespace plat {
namespace {

QMessageBox::Icon IconOf(int style) {
  switch (style & kMsgIconMask) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QWidget* ActiveParent() { return QApplication::activeWindow(); }

}  // namespace

int QtUiHost::msgBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(IconOf(style), title, prompt, QMessageBox::NoButton, ActiveParent());
  box.setFont(DesignFont(kPGothic, 9));
  struct Choice {
    const char* caption;
    int answer;
    QMessageBox::ButtonRole role;
  };
  std::vector<Choice> choices;
  switch (style & kMsgButtonsMask) {
    case vbOKCancel:
      choices = {{"OK", vbOK, QMessageBox::AcceptRole},
                 {"キャンセル", vbCancel, QMessageBox::RejectRole}};
      break;
    case vbYesNo:
      choices = {{"はい(&Y)", vbYes, QMessageBox::YesRole}, {"いいえ(&N)", vbNo, QMessageBox::NoRole}};
      break;
    case vbYesNoCancel:
      choices = {{"はい(&Y)", vbYes, QMessageBox::YesRole},
                 {"いいえ(&N)", vbNo, QMessageBox::NoRole},
                 {"キャンセル", vbCancel, QMessageBox::RejectRole}};
      break;
    default: choices = {{"OK", vbOK, QMessageBox::AcceptRole}}; break;
  }
  std::vector<QPushButton*> buttons;
  for (const Choice& c : choices) buttons.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
  box.setDefaultButton(buttons.front());
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return choices[i].answer;
  }
  // Closed by the window's close box or Esc.
  return choices.size() == 1 ? vbOK : choices.back().answer;
}

QString QtUiHost::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  QDialog dialog(ActiveParent());
  dialog.setWindowTitle(title);
  dialog.setFont(DesignFont(kPGothic, 9));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(prompt, &dialog);
  label->setWordWrap(true);
  label->setMinimumWidth(280);
  auto* edit = new QLineEdit(defaultText, &dialog);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  return dialog.exec() == QDialog::Accepted ? edit->text() : QString();
}

void QtUiHost::quit() { QCoreApplication::exit(0); }

}  // namespace plat
