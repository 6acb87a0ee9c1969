/*
 * Holds the rules behind the options window, free of widgets. The leave functions turn a box's
 * text into a value or a verdict for the window to act on. ApplyOptions then moves the gathered
 * choices into the globals, and WriteOptions stores them together with gUser.AdminID.
 */
#include "app/core/options_model.h"

#include "app/core/globals.h"
#include "app/core/settings.h"
#include "app/results/score_file.h"
#include "platform/text/numbers.h"

// Only the plain space counts; a tab or full-width blank at an end stays, unlike with
// QString::trimmed().
QString TrimBlanks(const QString& text) {
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.mid(from, to - from);
}

AdminGate CheckAdminAnswer(const QString& answer, const QString& adminId) {
  if (TrimBlanks(answer) == adminId) return AdminGate::kOpen;
  return answer.isEmpty() ? AdminGate::kNothing : AdminGate::kWrongId;
}

CurrentIdLeave LeaveCurrentId(const QString& text, const QString& adminId) {
  const QString typed = TrimBlanks(text);
  if (typed == adminId) return CurrentIdLeave::kConfirmed;
  // Looks at the untrimmed text, so a box with only blanks counts as a wrong ID unless it matched
  // above.
  return text.isEmpty() ? CurrentIdLeave::kNothing : CurrentIdLeave::kWrongId;
}

std::optional<QString> LeaveNewId(const QString& text) {
  const QString typed = TrimBlanks(text);
  if (typed.isEmpty()) return std::nullopt;
  return typed;
}

std::optional<qint16> LeaveStageBox(const QString& text) {
  const std::optional<qint16> n = plat::ParseInt16(text);
  // Only the lower end needs a test, as a qint16 cannot exceed 32767.
  if (!n || *n < kStageMin) return std::nullopt;
  return n;
}

QString StageRangeMessage() { return QStringLiteral("1から32767までの数字を入力して下さい"); }

QString LeaveScoreFolder(const QString& text) {
  const QString folder = TrimBlanks(text);
  return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

bool ScoreFolderChanged(const QString& text, const QString& scoreDir) {
  return TrimBlanks(text) != scoreDir;
}

bool ApplyOptions(const OptionChoices& c) {
  bool leaveAuthoring = false;
  gUser.UserMode = c.userMode;
  if (c.userMode == 2 && gFrmMode == 1) {
    gFrmMode = 2;
    // Ends the run before the test of gStudying below, so the new stage values are taken at once.
    gStudying = 0;
    leaveAuthoring = true;
  }
  gSoundMode = c.soundMode;
  gCalcMode = c.calcMode;
  gScoreDir = c.scoreDir;
  if (gProFileOpen == -1) gScorePath = GetScoreFilePath(gProPath);
  // During a run the old values stay in force, though WriteOptions stores the new ones.
  if (gStudying == 0) {
    gStageTime = c.stageTime;
    gGoalScore = c.goalScore;
  }
  return leaveAuthoring;
}

bool WriteOptions(const OptionChoices& c) {
  const struct {
    const char* section;
    const char* key;
    QString value;
  } keys[] = {
      {"User", "AdminID", gUser.AdminID},
      {"User", "UserMode", QString::number(c.userMode)},
      {"IniMode", "SoundMode", QString::number(c.soundMode)},
      {"IniMode", "CalcMode", QString::number(c.calcMode)},
      {"SeisekiFileDir", "Dir", c.scoreDir},
      {"StageMode", "Ostr", QString::number(c.stageTime)},
      {"StageMode", "Scbl", QString::number(c.goalScore)},
  };
  for (const auto& k : keys) {
    // Earlier keys stay written: a failure at "Dir" leaves the four before it new and the two
    // stage keys old.
    if (!IniWrite(QString::fromLatin1(k.section), QString::fromLatin1(k.key), k.value))
      return false;
  }
  return true;
}

QString SettingsWriteFailedMessage() {
  return QStringLiteral("設定ファイル tavix.ini に書き込めませんでした。");
}
