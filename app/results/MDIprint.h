#pragma once

#include <array>
#include <vector>

#include "app/results/score_file.h"
#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class dispPreb;

// The score printing window: a bar of search and page boxes and buttons over
// a workspace that holds the print view. Shown beside the main window, never
// modally; one window however often the menu item is chosen.
class MDIprint : public plat::Form {
  Q_OBJECT
 public:
  explicit MDIprint(QWidget* parent = nullptr);

  // 検索, 前へ, 次へ, 印刷 and 閉じる by index.
  void Cmd1_Click(int index);
  // Fills the view with page `page` of the last search and shows it.
  void ShowScorePage(qint16 page);

  qint16 PageCount = 0;
  qint16 PageNo = 0;

  QWidget* CmdPic;
  std::array<QLabel*, 4> Label1{};
  std::array<QLineEdit*, 5> Ktext{};
  std::array<QPushButton*, 5> Cmd1{};
  QMdiArea* Workspace;
  dispPreb* View;

 protected:
  void onLoad() override;
  bool onUnload() override;

 private:
  void search();
  void printPage();

  // What the last search read: its file, that file's title and its hits, so
  // the pages stay those of the file searched when another one is chosen.
  QString searchedPath_;
  std::vector<HitEntry> hits_;
};

// The program's one printing window, made at first use.
MDIprint& MDIprintWindow();
