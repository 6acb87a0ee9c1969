#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the main window's layouts and menus show, apart from the widgets.

inline constexpr qint16 kAuthoringMode = 1;  // 作問モード
inline constexpr qint16 kExerciseMode = 2;   // 演習モード

struct ModeCaptions {
  QStringList titles;   // Frmlabel2(0..3), and their shadows (4..7)
  QStringList buttons;  // Cmdbt(0..4)
};

// The captions of a layout; nullopt for a mode that is neither layout.
std::optional<ModeCaptions> CaptionsForMode(qint16 mode);

// What the user mode does to the authoring menu items ("作問モード(&M)",
// "新規作成(&M)", "問題の登録(&E)") and to the calculator button. Empty
// optionals leave the state as it is.
struct UserModeState {
  std::optional<bool> authoringItemsEnabled;
  std::optional<bool> calculatorButtonEnabled;
};
UserModeState StateForUserMode(qint16 userMode, qint16 calcMode);

// One menu: its caption and its items' captions ("-" for separators).
struct MenuSpec {
  QString caption;
  QStringList items;
};
// The five menus in menu-bar order: file, mode, learner, user, help.
const std::array<MenuSpec, 5>& MainMenus();
