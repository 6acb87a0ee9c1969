/*
 * Lists the titles of the problem index and opens the problem the user picks. onLoad() fills the
 * list, and a button click reads the entries' files into the same `index_` before acting. For
 * "ＯＫ", pick() hands the chosen entry to PickIndexEntry() together with this dialog as its
 * PickSteps; the overrides at the end carry those steps out on the main window and close the
 * dialog.
 */
#include "app/core/ProSelect.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/index_dialog_parts.h"
#include "app/core/messages.h"
#include "app/core/problem_store.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

// The data role under which a list line keeps its entry number.
constexpr int kEntryRole = Qt::UserRole;

}  // namespace

ProSelect::ProSelect() : plat::Form(QStringLiteral("ProSelect")) {
  Picture1 = SetUpIndexDialog(*this, QStringLiteral("問題ファイルの選択"),
                              QStringLiteral(":/pictures/proselect_back.png"));
  plat::PlaceTwips(Picture1, -15, 0, 4365, 2925);
  QWidget* pic = Picture1->inner();

  // The shadow first, so the white caption lies on top of it.
  const QString caption = QStringLiteral("演習問題を選択して下さい。");
  Label1[0] = MakeCaption(pic, caption, Qt::black);
  // The shadow is offset from the white caption by 165 - 135 = 30 twips both across and down,
  // which is 2 pixels.
  plat::PlaceTwips(Label1[0], 165, 90, 3105, 435);
  Label1[1] = MakeCaption(pic, caption, Qt::white);
  plat::PlaceTwips(Label1[1], 135, 60, 3960, 285);

  ProList = new QListWidget(pic);
  ProList->setFont(plat::DesignFont(plat::kPMincho, 12, true));
  ProList->setSelectionMode(QAbstractItemView::SingleSelection);
  // Keeps the lines in index order; the entry is still found through the number stored in the
  // line, not through its row.
  ProList->setSortingEnabled(false);
  ProList->setUniformItemSizes(true);  // an empty title still gives a whole line
  plat::PlaceTwips(ProList, 135, 465, 3975, 1740);

  const QString captions[] = {QStringLiteral("ＯＫ"), QStringLiteral("閉じる")};
  for (int i = 0; i < 2; ++i) {
    Cmdbt[i] = new QPushButton(captions[i], pic);
    Cmdbt[i]->setFont(plat::DesignFont(plat::kPMincho, 11.25, true));
    // "ＯＫ" stands at 2295 and "閉じる" at 2295 + 960 = 3255, leaving 105 twips between the two.
    plat::PlaceTwips(Cmdbt[i], 2295 + 960 * i, 2265, 855, 495);
    connect(Cmdbt[i], &QPushButton::clicked, this, [this, i] { Cmdbt_Click(i); });
  }
}

void ProSelect::onLoad() {
  // Emptied before a choice is made, so no ID from an earlier showing is left while the list is
  // open.
  gIndexID.clear();
  ReadIndexTitles(index_);
  ProList->clear();
  for (int n = 1; n <= kIndexEntries; ++n) {
    // Passing the list as parent appends the line and makes the list its owner; the clear() above
    // deletes the lines of an earlier load.
    auto* line = new QListWidgetItem(index_[n].Title, ProList);
    line->setData(kEntryRole, n);
  }
  PlaceIndexDialog(*this, 4485, 3345);
}

void ProSelect::Cmdbt_Click(int index) {
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  try {
    // Must come before pick(), which passes on an entry that needs its file as well as the title
    // read by onLoad().
    ReadIndexFiles(index_);
    if (index == 1) {
      unload();
    } else if (index == 0) {
      pick();
    }
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, msg::kMakerTitle);
  }
}

void ProSelect::pick() {
  const QList<QListWidgetItem*> selected = ProList->selectedItems();
  // Nothing is selected at first, so "ＯＫ" can arrive without a choice. The user is told and the
  // dialog stays open.
  if (selected.isEmpty()) {
    plat::MsgBox(QStringLiteral("問題名をマウスで選択して下さい！"), plat::vbCritical,
                 msg::kMakerTitle);
    return;
  }
  const QListWidgetItem* line = selected.front();
  // The stored number counts from 1, like the index. PickSteps is a private base, so this
  // conversion of *this works only inside the class.
  PickIndexEntry(index_[line->data(kEntryRole).toInt()], line->text(), *this);
}

// From here on each override forwards one step, and those using gMainForm need the main window to
// exist.
qint16 ProSelect::layoutOnScreen() const { return gMainForm->layoutOnScreen(); }
void ProSelect::closeAllFiles() { plat::CloseAllFiles(); }
void ProSelect::resetStudyView() { gMainForm->ResetStudyView(); }
void ProSelect::setScreenMode(qint16 mode) { gMainForm->SetScreenMode(mode); }
qint16 ProSelect::openProblemFile(const QString& path) { return OpenProblemFile(*gMainForm, path); }
void ProSelect::loadProblem(qint16 n) { LoadProblem(*gMainForm, n); }
void ProSelect::setProTitle(const QString& text) { gMainForm->ProTitle->setText(text); }
void ProSelect::setKRlabel(const QString& text) { gMainForm->KRlabel->setText(text); }
void ProSelect::closeDialog() { unload(); }
