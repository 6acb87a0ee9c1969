#pragma once

#include "app/core/bounded_array.h"
#include "app/results/score_record.h"

// Program-wide state of the learner results.
extern ScoreRecord gScore;     // the learner's score record
extern ScoreRecord gScoreBuf;  // buffer for reading the score file
extern qint16 gScoreFileOpen;  // the score file is held open under gScoreFileNo
extern qint16 gScoreFileNo;
extern BoundedArray<ScoreRecord, 1, 21> gRank;  // best 20; entry 21 is the working entry

// Blanks the learner's score record: every text all spaces, 0 points.
void ClearScore();

// Puts every variable above back to its start value.
void ResetResultsGlobals();
