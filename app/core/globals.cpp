/*
 * Defines the program-wide variables and the routine that puts them back. The start values stand
 * twice, in the definitions and in ResetCoreGlobals. A new variable therefore needs a line in both
 * places, or it keeps its old value through a reset.
 */
#include "app/core/globals.h"

tavix01* gMainForm = nullptr;
QString gAppDir;
QString gIniFile;
QString gCrLf;
qint16 gFrmMode = 0;
qint16 gSoundMode = 0;
qint16 gCalcMode = 0;
qint16 gStageTime = 0;
qint16 gGoalScore = 0;
UserSetting gUser;
QString gScoreDir;

QString gProPath;
QString gScorePath;
qint16 gProFileOpen = 0;
qint16 gProFileNo = 0;
qint32 gProFileLen = 0;
qint16 gProCount = 0;
QString gProID;
QString gIndexID;
ProblemRecord gPro;
qint16 gProNo = 0;
qint16 gAnsCount = 0;
qint16 gProChanged = 0;

qint16 gStudying = 0;
qint16 gQuestionOn = 0;
qint16 gStage = 0;
qint16 gTimeLeft = 0;
qint16 gStageBase = 0;
qint16 gStageGain = 0;
qint16 gGrowStep = 0;
qint16 gStudySec = 0;
qint16 gQuestionCount = 0;
BoundedArray<qint16, 1, 100> gDrawn;
qint16 gDrawPos = 0;
BoundedArray<qint16, 0, 9> gAnsScored;
BoundedArray<qint16, 0, 12> gLineKind;
qint16 gAnsIndex = 0;
qint16 gHintUsed = 0;
qint16 gPerfectDone = 0;

void ResetCoreGlobals() {
  // Only the pointer is dropped; the window itself is not deleted here.
  gMainForm = nullptr;
  gAppDir.clear();
  gIniFile.clear();
  gCrLf.clear();
  gFrmMode = gSoundMode = gCalcMode = gStageTime = gGoalScore = 0;
  gUser = UserSetting{};
  gScoreDir.clear();

  gProPath.clear();
  gScorePath.clear();
  gProFileOpen = gProFileNo = gProCount = 0;
  gProFileLen = 0;
  gProID.clear();
  gIndexID.clear();
  gPro = ProblemRecord{};
  gProNo = gAnsCount = gProChanged = 0;

  gStudying = gQuestionOn = gStage = gTimeLeft = gStageBase = gStageGain = 0;
  // gDrawPos goes to 0, below gDrawn's first index 1, so it must be set to 1 before DrawProblemNo
  // stores a draw.
  gGrowStep = gStudySec = gQuestionCount = gDrawPos = 0;
  gDrawn.fill(0);
  gAnsScored.fill(0);
  gLineKind.fill(0);
  gAnsIndex = gHintUsed = gPerfectDone = 0;
}
