#pragma once

#include <QString>

// The grading of a stage that has just ended, applied to the character.
struct StageEnd {
  qint32 earned = 0;  // points above the goal, 0 and up: the raising HP won
  QString message;
  double hpShown = 0;  // the character's HP to a whole number, half up
};

// Grades the stage whose points now stand at `shownPoints` against
// gGoalScore: sets gStageGain, feeds one affinity, moves the learning level
// and adds the points won to the character's HP.
StageEnd GradeStage(qint16 shownPoints);
