/*
 * Splits one packed word by shift and mask, then formats three decimal fields.
 */
#include "platform/version/version_text.h"

namespace plat {

QString VersionText(quint32 ms, quint32 ls) {
  return QStringLiteral("%1.%2.%3")
      .arg(ms >> 16)
      .arg(ms & 0xFFFF, 2, 10, QLatin1Char('0'))
      .arg(static_cast<qint32>(ls));
}

}  // namespace plat
