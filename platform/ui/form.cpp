/*
 * Keeps a registry of the loaded windows and takes them through loading, showing, unloading and
 * the program's end. An unload first asks the form's handler, then goes through discard, which
 * takes the form off the registry, hides it and emits the signal that ends a modal loop. Unloading
 * does not delete the object, so the same form can be loaded again. The end of the program skips
 * the handlers and discards the forms directly.
 */
#include "platform/ui/form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/ui/modal_scope.h"
#include "platform/ui/ui_host.h"

namespace plat {
namespace {

std::vector<Form*>& Registry() {
  static std::vector<Form*> forms;
  return forms;
}

std::vector<std::function<void()>>& EndHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

// Erasing a form that is not registered does nothing, so the destructor may call this after an
// unload already did.
void Forget(Form* form) { std::erase(Registry(), form); }

}  // namespace

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window), name_(name) {
  setObjectName(name);
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  // The layout holds the window at its size hint, which follows the fixed size of the client area
  // and the menu bar.
  layout_->setSizeConstraint(QLayout::SetFixedSize);
  client_ = new QWidget(this);
  client_->setObjectName(name + QStringLiteral("_client"));
  layout_->addWidget(client_);
}

Form::~Form() { Forget(this); }

void Form::load() {
  if (loaded_) return;
  // The flag and the registration come before the handler, so a load called from onLoad returns at
  // once and an unload called from it takes effect.
  loaded_ = true;
  Registry().push_back(this);
  onLoad();
}

bool Form::unload() {
  // While onUnload runs, a second unload or a close of the same form ends here with true, so the
  // handler is not entered again.
  if (!loaded_ || unloading_) return true;
  unloading_ = true;
  const bool go = onUnload();
  unloading_ = false;
  if (!go) return false;
  discard();
  return true;
}

void Form::discard() {
  // The old state is kept so that discarding a form twice emits the signal once. The flag is
  // cleared first, so a slot on the signal already finds the form unloaded.
  const bool was = loaded_;
  loaded_ = false;
  Forget(this);
  hide();
  if (was) emit unloaded();
}

void Form::showForm() {
  load();
  show();
  raise();
  activateWindow();
}

void Form::setMenuBar(QMenuBar* bar) {
  menuBar_ = bar;
  layout_->setMenuBar(bar);
}

void Form::setClientSize(int width, int height) {
  client_->setFixedSize(width, height);
  // Brings the layout up to date now instead of at a later event, so that the hint read next
  // counts the new client size.
  layout_->activate();
  setFixedSize(layout_->totalSizeHint());
}

QSize Form::clientSize() const { return client_->size(); }

void Form::closeEvent(QCloseEvent* event) {
  // A window shown without being loaded has no unload to run and simply closes; a cancelled unload
  // keeps the window open.
  if (!loaded_ || unload()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool Form::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) onActivate();
  return QWidget::event(event);
}

const std::vector<Form*>& LoadedForms() { return Registry(); }

qint16 IsFormLoaded(const QString& name) {
  for (Form* form : Registry()) {
    if (form->formName() == name) return -1;
  }
  return 0;
}

void UnloadForm(const QString& name) {
  for (Form* form : Registry()) {
    if (form->formName() == name) {
      form->unload();
      // The unload erases from the vector this loop walks, so the loop must not go on after it.
      return;
    }
  }
}

void PlaceOnScreen(QWidget& window, double leftShare, double topShare) {
  // The frame is taken from the native window, created here if needed, so
  // that a first call and a later one agree. Where the window manager tells
  // it only after the first show, the inner size places it well enough.
  window.winId();
  const QWindow* handle = window.windowHandle();
  const QSize outer = window.size().grownBy(handle ? handle->frameMargins() : QMargins());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // With a screen 1920 wide, a window 800 wide and a share of 0.5, the left edge lies (1920 -
    // 800) x 0.5 = 560 pixels in. A window larger than the screen gives a negative offset.
    window.move(area.x() + static_cast<int>((area.width() - outer.width()) * leftShare),
                area.y() + static_cast<int>((area.height() - outer.height()) * topShare));
  }
}

void CentreOnScreen(QWidget& window) { PlaceOnScreen(window, 0.5, 0.5); }

void ShowFormSized(Form& form, int width, int height, qint16 show) {
  form.load();
  // The size must be set before centring, which works from the outer size.
  form.setClientSize(width, height);
  CentreOnScreen(form);
  if (show == -1) form.showForm();
}

void SetBounds(QWidget* control, int width, int height, int left, int top) {
  control->resize(width, height);
  control->move(left, top);
}

void SetVisible(QWidget* control, qint16 flag) { control->setVisible(flag == -1); }

namespace {
std::function<void(Form&)>& ModalHook() {
  static std::function<void(Form&)> hook;
  return hook;
}

// Notes when the program hides a window; a hide of the system's own, as
// when the window is minimised, does not count.
class HideWatch : public QObject {
 public:
  // Keeps a reference and takes its filter off again when destroyed, so the window must outlive
  // the watch.
  HideWatch(QWidget& window, std::function<void()> onHide)
      : window_(window), onHide_(std::move(onHide)) {
    window_.installEventFilter(this);
  }
  ~HideWatch() override { window_.removeEventFilter(this); }
  bool hidden() const { return hidden_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
      hidden_ = true;
      if (onHide_) onHide_();
    }
    // The event is only observed; false lets it go on to the window.
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> onHide_;
  bool hidden_ = false;
};

}  // namespace

ScopedModalHook::ScopedModalHook(std::function<void(Form&)> hook)
    : ScopedSwap(ModalHook(), std::move(hook)) {}

void ShowModal(Form& form) {
  // Opened before the load, so that ticks falling due while onLoad runs are held too.
  ModalScope modal;
  form.load();
  if (!form.isLoaded()) return;  // its load may unload it
  if (const auto& hook = ModalHook()) {
    HideWatch watch(form, {});
    hook(form);
    // A window that hid itself ended its modal showing and stays loaded.
    if (!watch.hidden()) form.unload();
    return;
  }
  // Set before the window is shown, because Qt does not apply a change of modality to a visible
  // window.
  form.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  const auto connection = QObject::connect(&form, &Form::unloaded, &loop, &QEventLoop::quit);
  form.show();
  form.raise();
  form.activateWindow();
  // Hiding the window ends its modal showing as unloading does.
  HideWatch watch(form, [&loop] { loop.quit(); });
  // A form already unloaded or hidden while it was being shown has nothing left to end the loop,
  // and a quit sent before exec is lost, so the loop is then not entered.
  if (form.isLoaded() && form.isVisible()) loop.exec();
  QObject::disconnect(connection);
  form.setWindowModality(Qt::NonModal);
}

void AtProgramEnd(std::function<void()> hook) { EndHooks().push_back(std::move(hook)); }

void EndProgram() {
  for (auto& hook : EndHooks()) hook();
  // A copy, because each discard erases from the registry.
  const auto forms = Registry();
  for (Form* form : forms) form->discard();
  Ui().quit();
}

}  // namespace plat
