#pragma once

#include <QString>
#include <array>
#include <optional>

#include "app/core/problem_record.h"

// The work of an exercise run that is not about widgets.

// A record number 1..n drawn at random, none repeated within a drawing
// cycle of `limit` draws (gDrawn, gDrawPos). 1 when n is 0.
qint16 DrawProblemNo(qint16 n, qint16 limit);

// One question line as the exercise shows it.
struct QuestionLine {
  QString text;  // without the leading "!" of a hint line
  bool hint = false;
};
QuestionLine SplitQuestionLine(const QString& storedLine);

// What marking found in one answer box.
enum class BoxMark { kSkipped, kRight, kWrong };

struct MarkingResult {
  std::array<BoxMark, 10> marks{};  // boxes 0..AnsNum-1; the rest kSkipped
  qint32 pointsAdded = 0;
  // The first box whose text could not be read as a single: marking
  // stopped there, that box and the later ones unmarked. stopError is the
  // run-time error: 13 for a text that is no number, 6 for a number beyond
  // single precision.
  std::optional<int> stoppedAt;
  int stopError = 0;
  int unscored = 0;  // boxes still not counted as right
};

// Marks the typed answers against the stored ones, counting each box's
// right answer once (gAnsScored): 2 points, or 1 after the hint.
MarkingResult MarkAnswers(const std::array<QString, 10>& typed, const ProblemRecord& problem);

// The time left after one more tick of the stage clock. It stays at the
// bottom of its range instead of wrapping, so a stage time of -32768 is used
// up at once like any other below 1.
qint16 CountDown(qint16 timeLeft);

// The running points after `added` more, held at 32767.
qint16 AddPoints(qint16 points, qint32 added);
