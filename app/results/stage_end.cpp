/*
 * Compares a stage's gain with the goal and applies the result to the shared character state:
 * affinity, study level and HP.
 */
#include "app/results/stage_end.h"

#include <algorithm>

#include "app/core/globals.h"
#include "app/results/char_state.h"
#include "platform/text/numbers.h"

StageEnd GradeStage(qint16 shownPoints) {
  gStageGain =
      static_cast<qint16>(std::clamp<qint32>(qint32(shownPoints) - gStageBase, -32768, 32767));
  // In 32 bits: a gain and a goal at the ends of their ranges cannot overflow.
  qint32 earned = qint32(gStageGain) - gGoalScore;
  // Takes the signed result, so it must run before a shortfall is raised to 0 below.
  if (const auto slot = AffinitySlot(earned, gGoalScore)) gChar.Affinity[*slot] += 0.5f;
  StageEnd end;
  end.message = earned < 1 ? QStringLiteral("育成ＨＰを増やすことができませんでした。")
                           : QStringLiteral("獲得ＨＰが育成ＨＰに加算されました。");
  // Gain 50 against goal 60: earned goes from -10 to 0, and Study drops by one.
  if (earned < 0) {
    earned = 0;
    gChar.Study = std::max<qint16>(gChar.Study - 1, 0);
  } else {
    gChar.Study = std::min<qint16>(gChar.Study + 1, 10);
  }
  end.earned = earned;
  gChar.HP = std::max(0.0f, static_cast<float>(double(gChar.HP) + earned));
  end.hpShown = *plat::FixDigits(double(gChar.HP), 0);
  return end;
}
