#pragma once

#include <QPrinter>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace plat {

// The program's printer: the one the printer setup dialog last chose, which
// all printing uses. Made at first use, after the application object.
QPrinter& CurrentPrinter();

// Prints one page on CurrentPrinter(). `paint` draws it in screen pixels of
// `size` (96 to the inch, 15 twips each), which land on paper at their true
// size from the top left of the printable area. Gives the empty text when
// the page went to the printer, else what stopped it, for the user.
[[nodiscard]] QString PrintPage(QSize size, const std::function<void(QPainter&)>& paint);

// Tests: every page goes to this PDF file instead; the empty text gives the
// chosen printer back.
void PrintToPdf(const QString& hostPath);

}  // namespace plat
