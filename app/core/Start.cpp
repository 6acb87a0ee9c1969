/*
 * Runs the splash window from a 50 ms timer. Each tick counts up, sizes the main window and either
 * draws the logo frame for that tick or, once kSplashShowTick is reached, shows the main window
 * and unloads the splash.
 */
#include "app/core/Start.h"

#include "app/core/globals.h"
#include "app/core/splash.h"
#include "app/core/tavix01.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/mouse_pointer.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/sprite.h"

Start::Start() : plat::Form(QStringLiteral("Start")) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  TitlePic = new plat::PictureBox(client(), true);
  TitlePic->setPicture(QImage(QStringLiteral(":/pictures/title.png")), true);
  TitlePic->move(0, 0);
  Draw_log = new plat::PictureBox(TitlePic->inner());
  Draw_log->setGeometry(239, 42, 50, 50);
  Draw_log->setPicture(QImage(QStringLiteral(":/pictures/logo_first.png")));
  Draw_bak = new plat::PictureBox(client());
  // Kept hidden: this box only holds the strip of logo frames that the timer copies from.
  Draw_bak->setPicture(QImage(QStringLiteral(":/pictures/logo_strip.png")), true);
  Draw_bak->hide();
  Timer1 = new plat::FormTimer(this);
  Timer1->setInterval(50);
  Timer1->onTick([this] { Timer1_Timer(); });
}

void Start::onLoad() {
  // Starts the count afresh, so a second load plays the whole sequence again.
  TickCount = 0;
  Timer1->setEnabled(true);
  plat::SetMousePointer(plat::MousePointer::kHourglass);
}

bool Start::onUnload() {
  Timer1->setEnabled(false);
  plat::SetMousePointer(plat::MousePointer::kDefault);
  return true;
}

void Start::Timer1_Timer() {
  ++TickCount;
  plat::ShowFormSized(*gMainForm, 644, 454, 0);
  if (const auto frame = LogoFrameForTick(TickCount)) {
    // Frames are 50 pixels wide and lie side by side, so frame 3 is copied from x = 150.
    plat::CopyBlock(Draw_log->drawing(), 0, 0, 50, 50, Draw_bak->picture(), 50 * *frame, 0);
    Draw_log->refresh();
  } else if (TickCount >= kSplashShowTick) {
    gMainForm->showForm();
    unload();
  }
}
