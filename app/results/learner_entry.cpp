/*
 * Turns the four typed boxes into the fixed-width fields of a score record and measures what they
 * will take there. RegisterLearner and LearnerFieldBytes share the same narrowing, zero-padding
 * and trimming, so a change to one must be made in the other or the typing limit no longer fits
 * what is stored.
 */
#include "app/results/learner_entry.h"

#include "app/results/half_width.h"
#include "platform/text/cp932.h"
#include "platform/text/fixed_field.h"

using namespace score_field;

namespace {

// Class and number stand in the code with two characters at least.
QString CodePart(const QString& narrowed) {
  // "3" becomes "03"; "12" and an empty text stay as they are.
  return narrowed.size() == 1 ? QStringLiteral("0") + narrowed : narrowed;
}

// The text as its fixed-width field gives it back.
QString AsField(const QString& text, int width) {
  return plat::FromCp932(plat::FixedField(text, width));
}

int Bytes(const QString& text) { return static_cast<int>(plat::ToCp932(text).size()); }

}  // namespace

int NextLearnerBox(int box) { return (box + 1) % kLearnerBoxes; }

QString LearnerCodeOf(const QString& year, const QString& classNo, const QString& seat) {
  return NarrowText(year) + CodePart(NarrowText(classNo)) + CodePart(NarrowText(seat));
}

void RegisterLearner(const std::array<QString, kLearnerBoxes>& boxes, ScoreRecord& record) {
  record.SchoolYear = AsField(NarrowText(boxes[kYearBox]), kSchoolYearLen);
  record.ClassNo = AsField(NarrowText(boxes[kClassBox]), kClassNoLen);
  record.SeatNo = AsField(NarrowText(boxes[kSeatBox]), kSeatNoLen);
  record.LearnerCode =
      AsField(LearnerCodeOf(boxes[kYearBox], boxes[kClassBox], boxes[kSeatBox]), kLearnerCodeLen);
  // The name is only trimmed, not narrowed.
  record.LearnerName = AsField(boxes[kNameBox].trimmed(), kLearnerNameLen);
}

int LearnerFieldBytes(int box, const QString& text) {
  switch (box) {
    case kYearBox: return Bytes(NarrowText(text));
    case kClassBox:
    // Counted as it stands in the code: a lone "5" takes 2 bytes, as "05".
    case kSeatBox: return Bytes(CodePart(NarrowText(text)));
    default: return Bytes(text.trimmed());
  }
}

int LearnerBoxBytes(int box) {
  switch (box) {
    case kYearBox: return kSchoolYearLen;
    case kClassBox: return kClassNoLen;
    case kSeatBox: return kSeatNoLen;
    default: return kLearnerNameLen;
  }
}
