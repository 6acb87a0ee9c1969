/*
 * Draws problem numbers, marks answers and does the clock and score arithmetic of a run, partly on
 * shared globals. DrawProblemNo notes its draws in gDrawn, with gDrawPos as the next free slot.
 * MarkAnswers reads gHintUsed and remembers scored boxes in gAnsScored, so marking the same
 * problem again adds no point twice.
 */
#include "app/core/exercise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/core/globals.h"
#include "platform/error/run_error.h"
#include "platform/text/numbers.h"
#include "platform/time/random.h"

qint16 DrawProblemNo(qint16 n, qint16 limit) {
  if (gDrawPos > limit) {
    gDrawPos = 1;
    gDrawn.fill(0);
  }
  if (n <= 0) {
    gDrawn[gDrawPos] = 1;
    ++gDrawPos;
    return 1;
  }
  const auto drawnBefore = [](qint16 r) {
    for (int k = 1; k < gDrawPos; ++k) {
      if (gDrawn[k] == r) return true;
    }
    return false;
  };
  qint16 r = 0;
  for (int attempt = 0;; ++attempt) {
    // With n = 5 and a random value of 0.5 this gives floor(2.5) + 1 = 3; the clamp holds the
    // result in 1..n.
    r = static_cast<qint16>(std::clamp(std::floor(n * plat::Rnd()) + 1, 1.0, double(n)));
    if (!drawnBefore(r)) break;
    // A random source that keeps giving drawn records must not hang the
    // run: take the first record not drawn yet.
    if (attempt == 100000) {
      for (r = 1; drawnBefore(r); ++r) {
      }
      break;
    }
  }
  gDrawn[gDrawPos] = r;
  ++gDrawPos;
  return r;
}

QuestionLine SplitQuestionLine(const QString& line) {
  if (line.startsWith(u'!')) return {line.mid(1), true};
  return {line, false};
}

MarkingResult MarkAnswers(const std::array<QString, 10>& typed, const ProblemRecord& problem) {
  MarkingResult result;
  const int count = std::clamp<int>(problem.AnsNum, 0, kProblemAnswers);
  for (int i = 0; i < count; ++i) {
    if (typed[i].isEmpty()) continue;
    float value = 0;
    try {
      value = plat::ConvertSingle(typed[i]);
    } catch (const plat::RunError& e) {
      result.stoppedAt = i;
      result.stopError = e.number();
      break;
    }
    if (value != problem.ProAns[i]) {
      result.marks[i] = BoxMark::kWrong;
      continue;
    }
    result.marks[i] = BoxMark::kRight;
    if (gAnsScored[i] == 0) {
      result.pointsAdded += gHintUsed == -1 ? 1 : 2;
      gAnsScored[i] = 1;
    }
  }
  // A loop of its own, so that boxes after a stop are counted too.
  for (int i = 0; i < count; ++i) {
    if (gAnsScored[i] == 0) ++result.unscored;
  }
  return result;
}

qint16 CountDown(qint16 timeLeft) {
  return timeLeft > std::numeric_limits<qint16>::min() ? qint16(timeLeft - 1) : timeLeft;
}

qint16 AddPoints(qint16 points, qint32 added) {
  // Added in 32 bits first: 32760 + 20 makes 32780, which is then held at 32767.
  return static_cast<qint16>(std::clamp<qint32>(qint32(points) + added, -32768, 32767));
}
