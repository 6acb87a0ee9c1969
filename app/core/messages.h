#pragma once

#include <QString>

// Texts the core windows show in more than one place.
namespace msg {
inline const QString kMakerTitle = QStringLiteral("ミトラ 工房");
inline const QString kNoProblemFile = QStringLiteral("問題ファイルが選択されていません！");
}  // namespace msg
