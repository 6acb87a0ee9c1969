#pragma once

#include <QString>
#include <array>

#include "app/results/score_record.h"

// The work of the learner registration window: what its four boxes put into
// the learner's score record, and how much each box may take.

// The boxes in the order Enter walks them: year, class, number, name.
inline constexpr int kYearBox = 0, kClassBox = 1, kSeatBox = 2, kNameBox = 3;
inline constexpr int kLearnerBoxes = 4;

// The box Enter moves to from `box`; from the name back to the year.
int NextLearnerBox(int box);

// The learner code of the typed year, class and number: each narrowed, class
// and number given a leading "0" when one character long (2, 3, 5 → 20305).
QString LearnerCodeOf(const QString& year, const QString& classNo, const QString& seat);

// Puts the boxes' texts into the registration fields of `record`, each as its
// fixed-width field holds it: year, class and number narrowed, the code built
// from them, the name without the blanks around it. Points, date and time
// stay as they were.
void RegisterLearner(const std::array<QString, kLearnerBoxes>& boxes, ScoreRecord& record);

// The CP932 bytes that `text` in box `box` takes in the record fields it
// feeds: the year its 1-byte field, class and number their 2 bytes of the
// learner code (their leading "0" included), the name its 20-byte field once
// trimmed. A box held to LearnerBoxBytes never loses a character when stored.
int LearnerFieldBytes(int box, const QString& text);
int LearnerBoxBytes(int box);
