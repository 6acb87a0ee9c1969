/*
 * Prints single pages through one shared QPrinter, either to a real printer or to a PDF file.
 * PrintToPdf switches the target by changing that printer's settings, and PrintPage reads the
 * output file name to tell which one is in force. Callers of PrintPage learn of a failure only
 * from the text it returns.
 */
#include "platform/print/printer.h"

#include <QPainter>
#include <QPrinterInfo>

namespace plat {

QPrinter& CurrentPrinter() {
  // Never destroyed: a printer must not outlive the application object, and
  // the program may print until that goes.
  static QPrinter* const printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

void PrintToPdf(const QString& hostPath) {
  QPrinter& printer = CurrentPrinter();
  if (hostPath.isEmpty()) {
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
  } else {
    // Setting the format outright gives PDF whatever suffix the path has.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(hostPath);
  }
}

QString PrintPage(QSize size, const std::function<void(QPainter&)>& paint) {
  QPrinter& printer = CurrentPrinter();
  if (printer.outputFileName().isEmpty()) {
    // Without any printer Qt would print nowhere and say nothing.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      return QStringLiteral(
          "プリンターがインストールされていません。\r\n"
          "プリンターを設定してから、もう一度印刷して下さい。");
    }
    if (printer.printerName().isEmpty()) {
      // The name stays on the shared printer, so later pages use it too.
      printer.setPrinterName(QPrinterInfo::defaultPrinter().isNull()
                                 ? QPrinterInfo::availablePrinters().front().printerName()
                                 : QPrinterInfo::defaultPrinterName());
    }
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    return QStringLiteral(
               "プリンター「%1」で印刷を始められませんでした。\r\n"
               "ﾌﾟﾘﾝﾀｰの設定を確かめて下さい。")
        .arg(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                           : printer.printerName());
  }
  // At 600 dots to the inch the scale is 6.25, so 96 screen pixels cover 600 dots, one inch. The
  // clip is set after scaling and is thus in screen pixels.
  const double scale = printer.resolution() / 96.0;
  painter.scale(scale, scale);
  painter.setClipRect(QRect(QPoint(0, 0), size));
  paint(painter);
  if (!painter.end()) {
    return QStringLiteral("印刷の途中でプリンターが止まりました。");
  }
  return QString();
}

}  // namespace plat
