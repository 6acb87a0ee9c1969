#pragma once

#include <memory>

#include "platform/ui/form.h"

class QLabel;
class QtBackWindow;
namespace plat {
class PictureBox;
}

// The full-screen background of both install programs: borderless, over the
// whole work area of the screen, kept out of the task bar, painted by
// gProject's BackPaint with the project's title on it. The installer's plays
// the background music while it is loaded; the uninstaller's plays none.
// Unloading it releases gProject and gZorvekLog.
//
// A failure while painting (a picture file missing or unreadable) ends the
// program with a box that states the failure, as every failing step does.
class frmBack : public plat::Form {
  Q_OBJECT
 public:
  enum class Music { kPlay, kNone };
  explicit frmBack(Music music);
  ~frmBack() override;

  // BackPaint(picImage, frmBack).
  void Paint();

  plat::PictureBox* picImage;
  QLabel* lblTitle;
  QLabel* lblTitleWhite;

 protected:
  void onLoad() override;
  bool onUnload() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void coverScreen();

  Music music_;
  std::unique_ptr<QtBackWindow> back_;
};

// Shows the failure of a step in a box and ends the program, as the install
// programs do with every failure they do not handle themselves.
void EndWithFailure(const std::exception& e);
