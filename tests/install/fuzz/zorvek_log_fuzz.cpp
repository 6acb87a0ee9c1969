// Feeds arbitrary bytes to the "Zorvek.log" decoder: it must refuse damage with
// a RunError, never crash, read out of bounds or allocate without bound, and
// what it takes must encode to a record that decodes to itself.

#include <cstddef>
#include <cstdint>

#include "install/common/zorvek_log_record.h"
#include "platform/error/run_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const QByteArray once = EncodeZorvekLog(DecodeZorvekLog(bytes, "Zorvek.log"));
    if (EncodeZorvekLog(DecodeZorvekLog(once)) != once) __builtin_trap();
  } catch (const plat::RunError&) {
  }
  return 0;
}
