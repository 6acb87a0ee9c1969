#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace plat {

// Gives a label's text this colour; the label draws no background of its own,
// so it lies on whatever is under it, as the designed transparent labels do.
void SetLabelColour(QLabel* label, const QColor& colour);

// A transparent label of `text` in `font` and `colour`, aligned as given
// (the alignment the design takes when it gives none: left, in the middle).
QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

}  // namespace plat
