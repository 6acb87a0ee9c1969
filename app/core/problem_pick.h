#pragma once

#include <QString>

#include "app/core/problem_index.h"

// What picking an index entry does to the main window and to the selection
// dialog. ProSelect carries it out on the real windows; tests log the calls.
class PickSteps {
 public:
  virtual ~PickSteps() = default;
  virtual qint16 layoutOnScreen() const = 0;  // 1, 2, or 0 before the first
  virtual void closeAllFiles() = 0;
  virtual void resetStudyView() = 0;
  virtual void setScreenMode(qint16 mode) = 0;
  virtual qint16 openProblemFile(const QString& path) = 0;  // -1 opened, 0 not
  virtual void loadProblem(qint16 n) = 0;
  virtual void setProTitle(const QString& text) = 0;
  virtual void setKRlabel(const QString& text) = 0;
  virtual void closeDialog() = 0;
};

// "ＯＫ" on the list line `line` that carries `entry` (its file fields read
// afresh): takes the entry's ID, stage time and goal score, then opens its
// file from the program folder and lays the main window out for it.
// An entry without a file only says so in the title label; the dialog stays.
// Throws RunError, with gIndexID and the values taken so far kept, for a
// stage time or goal score that is no 16-bit number or that a stage cannot
// run with, and for a file name that gives no score file; the open file and
// the screen are then as they were.
void PickIndexEntry(const ProblemIndexEntry& entry, const QString& line, PickSteps& steps);
