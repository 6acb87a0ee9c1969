#pragma once

#include <QString>

#include "app/core/bounded_array.h"
#include "app/core/problem_record.h"

class tavix01;

// The administrator ID and the user mode, as read from the settings file.
struct UserSetting {
  QString AdminID;
  qint16 UserMode = 0;  // 1 administrator, 2 learner
};

// Program-wide state of the exercise and authoring core. Every window and
// routine of hakuro reads and writes these directly, on the one UI thread.
// Flags are -1 (true) or 0 (false).

// Paths, the main window and the settings.
extern tavix01* gMainForm;  // the main window; set at start-up, loaded later
extern QString gAppDir;     // program folder, always ending with "\"
extern QString gIniFile;    // gAppDir + "tavix.ini"
extern QString gCrLf;       // joins the two lines of two-line messages
extern qint16 gFrmMode;     // 1 authoring, 2 exercise
extern qint16 gSoundMode;   // sound effects on
extern qint16 gCalcMode;    // the calculator button may be used
extern qint16 gStageTime;   // seconds per stage
extern qint16 gGoalScore;   // goal points per stage
extern UserSetting gUser;
extern QString gScoreDir;  // folder of the score files

// The problem file.
extern QString gProPath;
extern QString gScorePath;
extern qint16 gProFileOpen;
extern qint16 gProFileNo;
extern qint32 gProFileLen;
extern qint16 gProCount;
extern QString gProID;
extern QString gIndexID;
extern ProblemRecord gPro;  // the one record buffer for reading and writing
extern qint16 gProNo;       // record shown in the authoring layout
extern qint16 gAnsCount;
extern qint16 gProChanged;  // authoring boxes edited since load or save

// The exercise run.
extern qint16 gStudying;
extern qint16 gQuestionOn;
extern qint16 gStage;
extern qint16 gTimeLeft;
extern qint16 gStageBase;
extern qint16 gStageGain;
extern qint16 gGrowStep;
extern qint16 gStudySec;
extern qint16 gQuestionCount;
extern BoundedArray<qint16, 1, 100> gDrawn;
extern qint16 gDrawPos;
extern BoundedArray<qint16, 0, 9> gAnsScored;
extern BoundedArray<qint16, 0, 12> gLineKind;
extern qint16 gAnsIndex;
extern qint16 gHintUsed;
extern qint16 gPerfectDone;

// Puts every variable above back to its start value (0, empty, nothing).
void ResetCoreGlobals();
