/*
 * Holds the one shared copy of the learner's score, the file buffer and the ranking, and resets
 * them together with the hit list and character state.
 */
#include "app/results/results_globals.h"

#include "app/results/char_state.h"
#include "app/results/score_file.h"

ScoreRecord gScore;
ScoreRecord gScoreBuf;
qint16 gScoreFileOpen = 0;
qint16 gScoreFileNo = 0;
BoundedArray<ScoreRecord, 1, 21> gRank;

void ClearScore() { gScore = BlankScoreRecord(); }

void ResetResultsGlobals() {
  gScore = ScoreRecord{};
  gScoreBuf = ScoreRecord{};
  gScoreFileOpen = 0;
  gScoreFileNo = 0;
  gRank.fill(ScoreRecord{});
  gHitList.clear();
  gHitCount = 0;
  gChar = CharState{};
}
