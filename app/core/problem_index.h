#pragma once

#include <QString>

#include "app/core/bounded_array.h"

namespace plat {
class CommonDialog;
}

// The problem index: up to 20 registered problem files, kept in five
// sections of "tavix.ini", one section per value and one key per entry
// ("Title1" ... "Title20" and so on). Only the registration dialog writes it.

inline constexpr int kIndexEntries = 20;

// One entry, exactly as read: a missing key is the empty text.
struct ProblemIndexEntry {
  QString Title;      // the line of the selection list
  QString Name;       // problem file relative to the program folder; empty: none
  QString IDNo;       // the file ID registered for it; empty: none
  QString StageTime;  // seconds per stage; empty: the current one stays
  QString GoalScore;  // goal points per stage; empty: the current one stays
};

// Entries 1 to 20; another number is the run time's subscript failure.
using ProblemIndex = BoundedArray<ProblemIndexEntry, 1, kIndexEntries>;

// The settings key of entry n for a stem ("Title", 5 gives "Title5").
QString IndexKey(const char* stem, int n);

// Reads the titles of all 20 entries into `index`.
void ReadIndexTitles(ProblemIndex& index);
// Reads the file names, then the ID numbers, the stage times and the goal
// scores of all 20 entries into `index`; the titles stay.
void ReadIndexFiles(ProblemIndex& index);
// The whole index: titles first, then ReadIndexFiles.
ProblemIndex ReadProblemIndex();

// The stage time and goal score a stage can run with: a stage time below 1
// second would end its stage on every tick, and a goal below 0 is none the
// options window can hold. A value outside them throws RunError with a text
// that says what to register instead.
qint16 UsableStageTime(qint16 seconds);
qint16 UsableGoalScore(qint16 points);

// The registration boxes of one entry as typed.
struct IndexBoxes {
  QString title, name, idNo, stageTime, goalScore;
};

// The entry number typed in the registration dialog's index box. Throws
// RunError with a text that asks for 1 to 20 when it is no 16-bit number
// (any number passes when `inRange` is false) or lies outside 1 to 20.
qint16 EntryNumber(const QString& typed, bool inRange);

// Registers `boxes` as entry n: in `index` the title, name and ID with blanks
// removed and the stage time and goal score as converted numbers; then the
// five keys of entry n in the settings file, the texts as typed. A stage
// box that cannot be used throws before anything is written. A failed write
// puts back the keys already written and throws, so the file keeps the old
// entry whole. REQUIRES: n in 1..20.
void SaveIndexEntry(ProblemIndex& index, qint16 n, const IndexBoxes& boxes);

// The problem file chosen in the open dialog, relative to the program folder
// (ChooseFile with mode 1 and "Pro"). A file outside that folder has no
// relative name: it is refused with a RunError, and the dialog's file name
// goes back to the last one taken, so a later cancel gives that again.
QString ChooseIndexFile(plat::CommonDialog& dialog);
