/*
 * Builds message and input boxes from Qt widgets and runs them modally. Making a box is kept apart
 * from running it, so it can be examined without being shown. MakeMsgBox stores each button's
 * answer as a property on the button and a fallback on the box; MsgBoxAnswer reads whichever
 * applies once exec has returned. RunInputBox runs an input dialog and takes the text from its
 * line edit, so inputBox and secretBox differ only in masking and starting text.
 */
#include "platform/ui/qt_ui_host.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/fonts.h"

namespace plat {
namespace {

QMessageBox::Icon IconOf(int style) {
  // One number carries both choices: vbYesNo + vbQuestion is 36, whose bits under 0x70 give 32,
  // the question icon, and under 0x0F give 4, the Yes/No pair.
  switch (style & kMsgIconMask) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QWidget* ActiveParent() { return QApplication::activeWindow(); }

constexpr char kAnswerProperty[] = "msgBoxAnswer";

// Holds back Esc and the close box.
class NoWayOut : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
      return true;
    }
    if (event->type() == QEvent::Close) {
      // A close event starts out accepted, so swallowing it alone would still let the box close;
      // it must be ignored as well.
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

std::unique_ptr<QMessageBox> MakeMsgBox(const QString& prompt, int style, const QString& title,
                                        QWidget* parent) {
  auto box =
      std::make_unique<QMessageBox>(IconOf(style), title, prompt, QMessageBox::NoButton, parent);
  box->setFont(DesignFont(kPGothic, 9));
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
      choices = {{"はい(&Y)", vbYes, QMessageBox::YesRole},
                 {"いいえ(&N)", vbNo, QMessageBox::NoRole}};
      break;
    case vbYesNoCancel:
      choices = {{"はい(&Y)", vbYes, QMessageBox::YesRole},
                 {"いいえ(&N)", vbNo, QMessageBox::NoRole},
                 {"キャンセル", vbCancel, QMessageBox::RejectRole}};
      break;
    default: choices = {{"OK", vbOK, QMessageBox::AcceptRole}}; break;
  }
  QPushButton* first = nullptr;
  for (const Choice& c : choices) {
    QPushButton* button = box->addButton(QString::fromUtf8(c.caption), c.role);
    button->setProperty(kAnswerProperty, c.answer);
    if (first == nullptr) first = button;
  }
  box->setDefaultButton(first);
  // What a box closed without a button gives, should none stand for that.
  box->setProperty(kAnswerProperty, choices.size() == 1 ? vbOK : choices.back().answer);
  if ((style & kMsgButtonsMask) == vbYesNo) {
    // Qt would take "いいえ" for Esc and the close box.
    box->installEventFilter(new NoWayOut(box.get()));
    // Takes away the close button itself; the filter still holds back a close event that comes
    // another way.
    box->setWindowFlag(Qt::WindowCloseButtonHint, false);
  }
  return box;
}

int MsgBoxAnswer(const QMessageBox& box) {
  // Closed by Esc or the close box, the box names the button that stands for it.
  const QAbstractButton* button = box.clickedButton();
  // With no button clicked, the box's own property answers: the last choice, such as vbCancel in a
  // Yes/No/Cancel box.
  return (button ? button->property(kAnswerProperty) : box.property(kAnswerProperty)).toInt();
}

int QtUiHost::msgBox(const QString& prompt, int style, const QString& title) {
  const auto box = MakeMsgBox(prompt, style, title, ActiveParent());
  box->exec();
  return MsgBoxAnswer(*box);
}

std::unique_ptr<QDialog> MakeInputBox(const QString& prompt, const QString& title,
                                      const QString& defaultText, bool masked, QWidget* parent) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(title);
  dialog->setFont(DesignFont(kPGothic, 9));
  // The dialog owns this layout and the widgets below, so destroying the dialog frees them all.
  auto* layout = new QVBoxLayout(dialog.get());
  auto* label = new QLabel(prompt, dialog.get());
  label->setWordWrap(true);
  label->setMinimumWidth(280);
  auto* edit = new QLineEdit(defaultText, dialog.get());
  if (masked) edit->setEchoMode(QLineEdit::Password);
  auto* buttons = new QDialogButtonBox(dialog.get());
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  // The button box only signals; these connections turn a click into the dialog result that
  // RunInputBox tests.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  return dialog;
}

namespace {

QString RunInputBox(QDialog& dialog) {
  // Cancel gives a null string and OK on an empty line an empty one; isEmpty is true of both.
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.findChild<QLineEdit*>()->text();
}

}  // namespace

QString QtUiHost::inputBox(const QString& prompt, const QString& title,
                           const QString& defaultText) {
  // The temporary dialog lives to the end of the full expression, so the text is copied out before
  // the dialog is destroyed.
  return RunInputBox(*MakeInputBox(prompt, title, defaultText, false, ActiveParent()));
}

QString QtUiHost::secretBox(const QString& prompt, const QString& title) {
  return RunInputBox(*MakeInputBox(prompt, title, QString(), true, ActiveParent()));
}

// Makes the running event loop return 0; without a running loop this does nothing.
void QtUiHost::quit() { QCoreApplication::exit(0); }

}  // namespace plat
