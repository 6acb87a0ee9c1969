#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/scoped_swap.h"

class QMenuBar;
class QVBoxLayout;

namespace plat {

// A window as the design knows it: it has a name, is loaded before it is
// shown (its load handler runs once per load), may be hidden while loaded,
// and is unloaded by its own close or by the program. Controls lie on the
// inner area `client()`, below an optional menu bar, in pixels.
class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(const QString& name, QWidget* parent = nullptr);
  ~Form() override;

  const QString& formName() const { return name_; }
  bool isLoaded() const { return loaded_; }

  // Loads the window when it is not loaded: registers it and runs onLoad.
  void load();
  // Runs onUnload; unless it cancels, hides the window and forgets it.
  // Gives false when the unload was cancelled. Unloading an unloaded
  // window does nothing and gives true.
  bool unload();
  // Loads when needed, then shows the window (not modal).
  void showForm();

  QWidget* client() const { return client_; }
  void setMenuBar(QMenuBar* bar);
  QMenuBar* menuBar() const { return menuBar_; }
  // Gives the inner area exactly this size; the window cannot be resized.
  void setClientSize(int width, int height);
  QSize clientSize() const;

  // Forgets the window without running its unload handling (program end).
  void discard();

 signals:
  // The window was unloaded or forgotten.
  void unloaded();

 protected:
  virtual void onLoad() {}
  // Gives false to cancel the unload.
  virtual bool onUnload() { return true; }
  virtual void onActivate() {}

  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QString name_;
  bool loaded_ = false;
  bool unloading_ = false;
  QVBoxLayout* layout_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
};

// The loaded windows in load order.
const std::vector<Form*>& LoadedForms();

// -1 when a window of this name (compared exactly, with case) is loaded,
// hidden ones included; else 0. Never loads a window.
qint16 IsFormLoaded(const QString& name);

// Unloads the first loaded window of this name, if any.
void UnloadForm(const QString& name);

// Places a top-level window in the middle of the screen by its outer frame,
// title bar and borders included.
void CentreOnScreen(QWidget& window);
// The same with the room the screen leaves beside and above the window
// shared as given: left = (screen - window) x leftShare, and so on.
void PlaceOnScreen(QWidget& window, double leftShare, double topShare);

// Loads `form` when needed, gives it an inner area of width x height
// pixels, centres it on the screen and shows it when `show` is -1.
void ShowFormSized(Form& form, int width, int height, qint16 show);

// Sets a control's width, height, left and top, in that order, in pixels of
// its container.
void SetBounds(QWidget* control, int width, int height, int left, int top);

// Shows the control for -1 and hides it for any other value.
void SetVisible(QWidget* control, qint16 flag);

// Shows `form` modally: loads it, shows it and returns once it is
// unloaded or hidden (a hidden form stays loaded). Timer ticks are held
// meanwhile. With a modal hook installed (tests), the hook acts on the loaded
// form instead of a user, and a form still loaded after it is unloaded,
// unless the hook hid it.
void ShowModal(Form& form);

// Installs `hook` for ShowModal while it lives (tests), then puts the
// previous one back. An empty hook means the real modal loop.
class ScopedModalHook : public ScopedSwap<std::function<void(Form&)>> {
 public:
  explicit ScopedModalHook(std::function<void(Form&)> hook);
};

// Ends the program at once: runs the hooks added by AtProgramEnd (closing
// open files), forgets every window without its unload handling and asks
// the UI host to quit.
void EndProgram();
void AtProgramEnd(std::function<void()> hook);

}  // namespace plat
