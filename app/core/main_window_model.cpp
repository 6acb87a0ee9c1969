/*
 * Supplies the main window's captions, menu texts and user mode rules as plain values, so that the
 * window only has to put them on its widgets.
 */
#include "app/core/main_window_model.h"

#include <array>

std::optional<ModeCaptions> CaptionsForMode(qint16 mode) {
  switch (mode) {
    case kAuthoringMode:
      return ModeCaptions{{"問題番号", "画像", "解答数", ""}, {"保存", "≫", "≪", "画像", "削除"}};
    case kExerciseMode:
      return ModeCaptions{{"問題番号", "得　点", "ステージ", "残り時間"},
                          {"採点", "ヒント", "次へ", "電卓", "育成"}};
    default: return std::nullopt;
  }
}

UserModeState StateForUserMode(qint16 userMode, qint16 calcMode) {
  switch (userMode) {
    case 1: return {true, std::nullopt};
    // Only a learner's calculator button follows calcMode; mode 1 leaves it as it is, and an
    // unknown mode changes nothing.
    case 2: return {false, calcMode == -1};
    default: return {};
  }
}

const std::array<MenuSpec, 5>& MainMenus() {
  // Built at the first call and kept, so the returned reference stays valid.
  static const std::array<MenuSpec, 5> menus = {{
      {"ﾌｧｲﾙ(&F)",
       {"問題の選択(&P)", "ﾌｧｲﾙ選択(&F)", "新規作成(&M)", "問題の登録(&E)", "-", "ﾌﾟﾘﾝﾀｰの設定",
        "成績の印刷", "-", "終了(&X)"}},
      {"画面ﾓｰﾄﾞ(&M)", {"演習モード(&E)", "作問モード(&M)"}},
      {"学習者(&R)", {"ﾌﾟﾚｲﾔｰの登録", "学習開始", "成績の保存", "学習終了", "-", "ﾗﾝｷﾝｸﾞ表示"}},
      {"ユーザー(&U)", {"ｵﾌﾟｼｮﾝ設定"}},
      {"ﾍﾙﾌﾟ(&H)", {"目次(&C)", "ｷｰﾜｰﾄﾞで検索(&S)", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)"}},
  }};
  return menus;
}
