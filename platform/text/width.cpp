#include "platform/text/width.h"

namespace plat {

QString FullWidthDigits(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c >= u'0' && c <= u'9') {
      c = QChar(char16_t(u'０' + (c.unicode() - u'0')));
    } else if (c == u'-') {
      c = QChar(u'－');
    }
  }
  return out;
}

}  // namespace plat
