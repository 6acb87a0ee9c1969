#pragma once

#include "platform/ui/form.h"

namespace plat {
class FormTimer;
class PictureBox;
}  // namespace plat

// The splash window: the title picture with a turning logo, shown while the
// main window loads behind it.
class Start : public plat::Form {
  Q_OBJECT
 public:
  Start();

  // The splash tick: loads and sizes the main window, turns the logo, and
  // on the last tick shows the main window and closes the splash.
  void Timer1_Timer();

  plat::PictureBox* TitlePic;
  plat::PictureBox* Draw_log;
  plat::PictureBox* Draw_bak;
  plat::FormTimer* Timer1;
  qint32 TickCount = 0;

 protected:
  void onLoad() override;
  bool onUnload() override;
};
