#include "platform/text/cp932.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plat {

namespace {

// One open converter per thread and direction: iconv_t is not safe to share,
// and opening one per call costs more than the conversion of a short field.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; at a sequence it cannot convert, appends `replacement` and
  // lets `skip` say how many input bytes to step over. Returns false if any
  // sequence was bad or the input ended inside one.
  template <typename Skip>
  bool Run(const QByteArray& in, QByteArray& out, const QByteArray& replacement, Skip skip) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    out.resize(std::max<qsizetype>(16, in.size() * 3));
    qsizetype used = 0;
    bool clean = true;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = static_cast<size_t>(out.size() - used);
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = dst - out.data();
      if (rc != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      clean = false;
      // EINVAL: the input ends inside a character, which is dropped whole.
      size_t step = errno == EILSEQ ? skip(src, srcLeft) : srcLeft;
      src += step;
      srcLeft -= step;
      out.resize(std::max(out.size(), used + replacement.size() + 16));
      std::memcpy(out.data() + used, replacement.constData(), replacement.size());
      used += replacement.size();
    }
    out.resize(used);
    return clean;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence at `p` (the input comes from
// QString::toUtf8, so it is well formed).
size_t Utf8Length(const char* p, size_t left) {
  unsigned char lead = static_cast<unsigned char>(*p);
  size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(n, left);
}

bool IsCp932TrailByte(unsigned char byte) {
  return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC);
}

// A lead byte with a proper trail byte is one unknown character; anything
// else is one bad byte, so an ASCII byte after a stray lead byte survives.
size_t Cp932BadLength(const char* p, size_t left) {
  if (left >= 2 && IsCp932LeadByte(static_cast<unsigned char>(p[0])) &&
      IsCp932TrailByte(static_cast<unsigned char>(p[1]))) {
    return 2;
  }
  return 1;
}

}  // namespace

QByteArray ToCp932(const QString& text) {
  thread_local Converter converter("CP932", "UTF-8");
  QByteArray out;
  converter.Run(text.toUtf8(), out, QByteArrayLiteral("?"), Utf8Length);
  return out;
}

QString FromCp932(const QByteArray& bytes, bool* ok) {
  thread_local Converter converter("UTF-8", "CP932");
  QByteArray utf8;
  bool clean = converter.Run(bytes, utf8, QByteArrayLiteral("\xEF\xBF\xBD"), Cp932BadLength);
  if (ok) *ok = clean;
  return QString::fromUtf8(utf8);
}

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

QByteArray Cp932Prefix(const QByteArray& bytes, int maxBytes) {
  // Walk from the start: only there is it known which bytes are lead bytes.
  const qsizetype limit = std::min<qsizetype>(std::max(maxBytes, 0), bytes.size());
  qsizetype end = 0;
  while (end < limit) {
    qsizetype next = end + (IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1);
    if (next > limit) break;
    end = next;
  }
  return bytes.left(end);
}

}  // namespace plat
