/*
 * Starts and ticks the raising game's character on the main window. InitChar resets gChar and the
 * timer; each GrowChar tick advances gChar through GrowCharacter and shows the cell it answers
 * with. Both set the current sheet before copying a cell.
 */
#include "app/results/character.h"

#include <QLabel>

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "app/results/char_state.h"
#include "platform/error/run_error.h"
#include "platform/text/numbers.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_host.h"

namespace {

// A failure repeats every tick; it is shown once per run.
bool g_failureShown = false;

void DrawCell(int column, int row) {
  // Cells are 50 by 50, so column 2, row 1 is copied from (100, 50).
  plat::CopyBlock(gMainForm->Draw_Scr->drawing(), 0, 0, 50, 50, gMainForm->Hakuro_Scr->picture(),
                  50 * column, 50 * row);
  gMainForm->Draw_Scr->refresh();
}

}  // namespace

void InitChar() {
  gMainForm->DrawTimer->setInterval(2000);
  gMainForm->DrawTimer->setEnabled(true);
  ResetCharacter(gTimeLeft);
  g_failureShown = false;
  // A new run starts from the egg, whatever the last run's character was.
  gMainForm->setCurrentSheet(0);
  DrawCell(gChar.Age, 0);
}

void GrowChar() {
  try {
    const CharTick tick =
        GrowCharacter([] { return plat::ConvertInt16(gMainForm->Frmlabel[1]->text()); });
    gMainForm->setCurrentSheet(tick.sheet);
    if (tick.careMeter >= 0 && gSoundMode == -1) PlayEffect(QStringLiteral("hakuro.sud"));
    DrawCell(tick.column, tick.row);
  } catch (const std::exception& e) {
    if (g_failureShown) return;
    // Set before the box opens, so a tick that fails while it is up opens no second one.
    g_failureShown = true;
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbCritical, msg::kMakerTitle);
  }
}
