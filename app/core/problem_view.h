#pragma once

#include <QString>

// What the problem file routines need of the main window: its question and
// answer boxes, its value labels, the file ID box, and the run's displays.
// The main window implements it; tests use a plain one.
class ProblemView {
 public:
  virtual ~ProblemView() = default;

  virtual QString questionLine(int i) const = 0;  // Protext(i), 0..12
  virtual void setQuestionLine(int i, const QString& text) = 0;
  virtual QString answerText(int i) const = 0;  // Anstext(i), 0..9
  virtual void setAnswerText(int i, const QString& text) = 0;
  virtual void setValueLabel(int i, const QString& text) = 0;  // Frmlabel(i), 0..3
  virtual QString fileIdText() const = 0;                      // ProID
  virtual void setFileIdText(const QString& text) = 0;

  // Stops the stage clock and the character tick, and paints the character
  // view black.
  virtual void stopRun() = 0;
};
