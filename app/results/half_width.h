#pragma once

#include <QString>

// The text with its full-width characters in their half-width forms, as the
// learner registration stores year, class and number: letters, digits and
// symbols of the ASCII range, the ideographic space, katakana (a voiced one
// as its base and a separate sound mark: ガ as ｶﾞ) and the kana
// punctuation. Every other character stays as it is; nothing is trimmed.
QString NarrowText(const QString& text);
