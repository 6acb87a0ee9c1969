#pragma once

#include <QString>
#include <optional>

// The work of the options window that is not about widgets: the
// administrator gate, the leave rules of its boxes, applying the choices to
// the program and writing them into the settings file.

// The text with the blanks at both ends removed.
QString TrimBlanks(const QString& text);

// The answer to the administrator ID question of the user menu.
enum class AdminGate { kOpen, kWrongId, kNothing };
AdminGate CheckAdminAnswer(const QString& answer, const QString& adminId);

// Leaving the current-ID box.
enum class CurrentIdLeave { kConfirmed, kWrongId, kNothing };
CurrentIdLeave LeaveCurrentId(const QString& text, const QString& adminId);

// Leaving the new-ID box: the new ID, or none when the box holds only blanks.
std::optional<QString> LeaveNewId(const QString& text);

// The stage clock counts in 16 bits, so a stage time or goal holds 1..32767.
constexpr int kStageMin = 1;
constexpr int kStageMax = 32767;
// Leaving a stage box: the number it holds (a fraction to the nearest, a
// half to the even one), or none when it is no number of 1..32767.
std::optional<qint16> LeaveStageBox(const QString& text);
// The message that refuses such a box.
QString StageRangeMessage();

// Leaving the score folder box: its text, trimmed, ending with "\".
QString LeaveScoreFolder(const QString& text);
// Whether a change of the folder box counts as a change.
bool ScoreFolderChanged(const QString& text, const QString& scoreDir);

// What the window's controls hold when it applies.
struct OptionChoices {
  qint16 userMode = 1;  // 1 administrator, 2 learner
  qint16 soundMode = -1;
  qint16 calcMode = -1;
  QString scoreDir;
  qint16 stageTime = 60;
  qint16 goalScore = 10;
};

// The program-wide part of applying: user mode, sound, calculator, score
// folder and path, and the stage values while no run is going. Gives true
// when the authoring layout must give way to the exercise layout.
bool ApplyOptions(const OptionChoices& choices);

// Writes the seven keys in their order. Stops at the first key that cannot
// be written and gives false; every write leaves the file whole.
[[nodiscard]] bool WriteOptions(const OptionChoices& choices);
// The message when the settings file could not be written.
QString SettingsWriteFailedMessage();
