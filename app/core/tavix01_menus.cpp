// The main window's menus and the dispatch of its menu items and buttons.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/core/FrmVer.h"
#include "app/core/ProInput.h"
#include "app/core/ProSelect.h"
#include "app/core/globals.h"
#include "app/core/main_window_model.h"
#include "app/core/messages.h"
#include "app/core/optionFm.h"
#include "app/core/tavix01.h"
#include "app/results/BestLank.h"
#include "app/results/MDIprint.h"
#include "app/results/inputName.h"
#include "app/results/score_file.h"
#include "platform/error/run_error.h"
#include "platform/help/help.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/ui_host.h"

namespace {

// Fills `menu` with the items of `spec`; separators take their index too.
template <size_t N>
void AddItems(QMenu* menu, const MenuSpec& spec, std::array<QAction*, N>& items) {
  // N comes from the array, so the spec must hold at least N entries. The position in the spec
  // becomes the index that the click handlers switch on; inserting an item shifts the meaning of
  // those after it.
  for (size_t i = 0; i < N; ++i) {
    items[i] =
        spec.items[i] == QLatin1String("-") ? menu->addSeparator() : menu->addAction(spec.items[i]);
  }
}

void ShowCritical(const QString& text) { plat::MsgBox(text, plat::vbCritical, msg::kMakerTitle); }

}  // namespace

// Creates the actions that onLoad enables or disables and SetScreenMode checks, so it has to run
// before either of them.
void tavix01::buildMenus() {
  MenuBar = new QMenuBar(this);
  MenuBar->setFont(plat::DesignFont(plat::kPGothic, 9));
  const auto& specs = MainMenus();
  // MainMenus must give exactly five specs: Menus has room for five, and index 4 is read below.
  for (size_t m = 0; m < specs.size(); ++m) {
    Menus[m] = MenuBar->addMenu(specs[m].caption);
    Menus[m]->setFont(plat::DesignFont(plat::kPGothic, 9));
  }
  AddItems(Menus[0], specs[0], mnuFileNo);
  AddItems(Menus[1], specs[1], mnuModeNo);
  AddItems(Menus[2], specs[2], mnuRecordNo);
  mnuOptionNo = Menus[3]->addAction(specs[3].items[0]);
  AddItems(Menus[4], specs[4], mnuHelpNo);
  for (QAction* item : mnuModeNo) item->setCheckable(true);

  for (int i = 0; i < static_cast<int>(mnuFileNo.size()); ++i) {
    // The index is captured by value, so each action keeps its own number after the loop has
    // ended.
    connect(mnuFileNo[i], &QAction::triggered, this, [this, i] { mnuFileNo_Click(i); });
  }
  for (int i = 0; i < static_cast<int>(mnuModeNo.size()); ++i) {
    // The check mark follows the layout on screen, not the click.
    connect(mnuModeNo[i], &QAction::triggered, this, [this, i](bool checked) {
      // Qt flips a checkable action before it emits triggered, so the flip is undone first.
      // Clicking the item already checked arrives with checked false and is set back to true. If
      // the click then changes the layout, SetScreenMode moves the mark.
      mnuModeNo[i]->setChecked(!checked);
      mnuModeNo_Click(i);
    });
  }
  for (int i = 0; i < static_cast<int>(mnuRecordNo.size()); ++i) {
    connect(mnuRecordNo[i], &QAction::triggered, this, [this, i] { mnuRecordNo_Click(i); });
  }
  connect(mnuOptionNo, &QAction::triggered, this, [this] { mnuOptionNo_Click(); });
  for (int i = 0; i < static_cast<int>(mnuHelpNo.size()); ++i) {
    connect(mnuHelpNo[i], &QAction::triggered, this, [this, i] { mnuHelpNo_Click(i); });
  }
  setMenuBar(MenuBar);
}

void tavix01::mnuFileNo_Click(int index) {
  // A failure, a cancelled dialog included, ends the item silently.
  try {
    // Indexes without a case, 4 and 7 among them, do nothing.
    switch (index) {
      case 0: {
        ProSelect dialog;
        plat::ShowModal(dialog);
        break;
      }
      case 1: chooseProblemFile(); break;
      case 2: newProblemFile(); break;
      case 3: {
        ProInput dialog;
        plat::ShowModal(dialog);
        break;
      }
      case 5: CMDialog2.ShowPrinter(); break;
      case 6:
        if (gProFileOpen == 0) {
          ShowCritical(msg::kNoProblemFile);
        } else {
          MDIprintWindow().showForm();
        }
        break;
      case 8:
        // Asks the same question and takes the same ending steps as closing the window does in
        // onUnload.
        if (askToEnd()) endProgram();
        break;
      default: break;
    }
  } catch (const std::exception&) {
  }
}

// Both modes need an open problem file: exercise mode draws its first question from it at once,
// and authoring mode loads a record. Failures are shown here, while the file and learner menus
// drop them.
void tavix01::mnuModeNo_Click(int index) {
  if (gProFileOpen == 0) {
    ShowCritical(msg::kNoProblemFile);
    return;
  }
  try {
    switch (index) {
      case 0: exerciseModeItem(); break;
      case 1: authoringModeItem(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    ShowCritical(plat::ErrorTextOf(e));
  }
}

void tavix01::mnuRecordNo_Click(int index) {
  try {
    switch (index) {
      case 0: plat::ShowModal(InputNameWindow()); break;
      case 1: startOrResume(); break;
      case 3: pauseStudy(); break;
      case 2:
        // gQuestionOn is set by ShowQuestion and cleared by onLoad and ResetStudyView, so a score
        // can be saved only after a question has been put up since the last reset.
        if (gQuestionOn != 0) {
          SaveScore();
        } else {
          ShowCritical(QStringLiteral("まだ成績がありません！"));
        }
        break;
      case 5:
        // The ranking depends on an open problem file, not on a run, so it can be opened before
        // any question is shown.
        if (gProFileOpen != 0) {
          BestLank ranking;
          plat::ShowModal(ranking);
        } else {
          ShowCritical(msg::kNoProblemFile);
        }
        break;
      default: break;
    }
  } catch (const std::exception&) {
  }
}

void tavix01::mnuOptionNo_Click() {
  const QString answer =
      plat::SecretBox(QStringLiteral("管理者IDを入力して下さい"), msg::kMakerTitle);
  // Three outcomes: the options window opens, a wrong ID is reported, or nothing happens and no
  // message appears.
  switch (CheckAdminAnswer(answer, gUser.AdminID)) {
    case AdminGate::kOpen: {
      optionFm options;
      plat::ShowModal(options);
      break;
    }
    case AdminGate::kWrongId:
      plat::MsgBox(QStringLiteral("管理者IDが違います"), plat::vbInformation, msg::kMakerTitle);
      break;
    case AdminGate::kNothing: break;
  }
}

void tavix01::mnuHelpNo_Click(int index) {
  // The file name is appended to gAppDir as it stands, so gAppDir must already end with a
  // separator.
  const QString helpFile = gAppDir + QStringLiteral("hakuro.hlp");
  if (index == 0) {
    plat::ShowHelp(this, helpFile, plat::HelpCommand::kContents);
    Main_Scr->update();
  } else if (index == 1) {
    plat::ShowHelp(this, helpFile, plat::HelpCommand::kPartialKey);
  } else if (index == 3) {
    // The box is local and modal: it is gone when the handler returns. Index 2 has no branch and
    // does nothing.
    FrmVer box(this);
    plat::ShowModal(box);
  }
}
