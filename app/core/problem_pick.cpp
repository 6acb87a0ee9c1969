#include "app/core/problem_pick.h"

#include "app/core/globals.h"
#include "app/results/score_file.h"
#include "platform/text/numbers.h"

void PickIndexEntry(const ProblemIndexEntry& entry, const QString& line, PickSteps& steps) {
  gIndexID = entry.IDNo;
  if (!entry.StageTime.isEmpty()) {
    gStageTime = UsableStageTime(plat::ConvertInt16(entry.StageTime));
  }
  if (!entry.GoalScore.isEmpty()) {
    gGoalScore = UsableGoalScore(plat::ConvertInt16(entry.GoalScore));
  }
  if (entry.Name.isEmpty()) {
    steps.setProTitle(QStringLiteral("問題ファイルは選択されていません...."));
    return;
  }
  const QString path = gAppDir + entry.Name;
  const QString scorePath = GetScoreFilePath(path);
  gProPath = path;
  gScorePath = scorePath;
  // As with the file menu, the layout follows gFrmMode once a file opens, so
  // that the buttons never act on records while the other layout is shown.
  if (gProFileOpen == -1 || steps.layoutOnScreen() != gFrmMode) {
    steps.closeAllFiles();
    steps.resetStudyView();
    steps.setScreenMode(gFrmMode);
  }
  gProFileOpen = steps.openProblemFile(gProPath);
  if (gProFileOpen == -1) steps.setProTitle(line);
  steps.closeDialog();
  if (gProFileOpen != -1) return;
  if (gFrmMode == 1) {
    steps.loadProblem(gProNo);
    steps.setKRlabel(QStringLiteral(" 問題を作成して下さい！"));
  } else if (gFrmMode == 2) {
    steps.setKRlabel(QStringLiteral(" 学習者メニューから学習開始を選んで下さい！"));
  }
}
