/*
 * Turns a Windows path into two version texts by steps that each need the one before: host path,
 * block size, block bytes, fixed part, text. The first two fail softly with placeholder texts, the
 * later ones by throwing.
 */
#include "app/core/version_box.h"

#include "app/core/globals.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/version/version_info.h"
#include "platform/version/version_text.h"

QString ProgramFilePath() { return gAppDir + QStringLiteral("hakuro"); }

ProgramVersions ReadProgramVersions(const QString& winPath) {
  const QString hostPath = plat::ToHostPath(winPath);
  // An empty host path skips the size query and joins the size 0 case below.
  const quint32 size = hostPath.isEmpty() ? 0 : plat::GetFileVersionInfoSize(hostPath);
  if (size == 0) return {QStringLiteral("ｴﾗｰ"), QStringLiteral("ｴﾗｰ")};
  QByteArray data;
  if (!plat::GetFileVersionInfo(hostPath, size, data)) {
    throw plat::RunError(plat::err::kPathFileAccess);
  }
  const std::optional<QByteArray> fixed = plat::VerQueryValue(data, QStringLiteral("\\"));
  if (!fixed) throw plat::RunError(plat::err::kBadFileFormat);
  const plat::FixedFileInfo info = plat::DecodeFixedFileInfo(*fixed);
  return {plat::VersionText(info.dwFileVersionMS, info.dwFileVersionLS),
          plat::VersionText(info.dwProductVersionMS, info.dwProductVersionLS)};
}
