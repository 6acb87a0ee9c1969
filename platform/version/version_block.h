#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <cstdint>

namespace plat {

// The version block a program carries in its own file, laid out as a
// version resource's root: a 16-bit total length, a 16-bit value length
// (52), a 16-bit type (0), the key "VS_VERSION_INFO" in UTF-16 with its
// terminator, padding to 4 bytes, then the 52-byte fixed file information.
// Everything little-endian.
namespace version_block {
inline constexpr char kSectionName[] = ".hakuro_version";
inline constexpr char kKey[] = "VS_VERSION_INFO";
inline constexpr int kKeyOffset = 6;
inline constexpr int kValueOffset = 40;
inline constexpr int kFixedInfoSize = 52;
inline constexpr int kSize = kValueOffset + kFixedInfoSize;
inline constexpr quint32 kSignature = 0xFEEF04BD;
inline constexpr quint32 kStrucVersion = 0x00010000;
}  // namespace version_block

// The fixed file information; a version a.b.c.d is MS = a << 16 | b and
// LS = c << 16 | d.
struct FixedFileInfo {
  quint32 dwSignature = version_block::kSignature;
  quint32 dwStrucVersion = version_block::kStrucVersion;
  quint32 dwFileVersionMS = 0;
  quint32 dwFileVersionLS = 0;
  quint32 dwProductVersionMS = 0;
  quint32 dwProductVersionLS = 0;
  quint32 dwFileFlagsMask = 0x3F;
  quint32 dwFileFlags = 0;
  quint32 dwFileOS = 0;
  quint32 dwFileType = 1;  // an application
  quint32 dwFileSubtype = 0;
  quint32 dwFileDateMS = 0;
  quint32 dwFileDateLS = 0;
};

// The whole block for `info`, byte by byte. constexpr so that a program can
// place it in its file at build time.
constexpr std::array<unsigned char, version_block::kSize> EncodeVersionBlock(
    const FixedFileInfo& info) {
  std::array<unsigned char, version_block::kSize> b{};
  auto put16 = [&b](int at, quint32 v) {
    b[at] = static_cast<unsigned char>(v & 0xFF);
    b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
  };
  auto put32 = [&](int at, quint32 v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, v >> 16);
  };
  put16(0, version_block::kSize);
  put16(2, version_block::kFixedInfoSize);
  put16(4, 0);
  for (int i = 0; version_block::kKey[i] != 0; ++i) {
    put16(version_block::kKeyOffset + 2 * i, static_cast<unsigned char>(version_block::kKey[i]));
  }
  const quint32 fields[] = {info.dwSignature,     info.dwStrucVersion,     info.dwFileVersionMS,
                            info.dwFileVersionLS, info.dwProductVersionMS, info.dwProductVersionLS,
                            info.dwFileFlagsMask, info.dwFileFlags,        info.dwFileOS,
                            info.dwFileType,      info.dwFileSubtype,      info.dwFileDateMS,
                            info.dwFileDateLS};
  for (int i = 0; i < 13; ++i) put32(version_block::kValueOffset + 4 * i, fields[i]);
  return b;
}

// The 52 bytes of fixed file information, read field by field. REQUIRES:
// `bytes` holds at least 52 bytes.
FixedFileInfo DecodeFixedFileInfo(const QByteArray& bytes);

}  // namespace plat
