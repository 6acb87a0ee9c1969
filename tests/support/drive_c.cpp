/*
 * Points drive letters at host folders for a test and puts the old mappings back. ScopedDrive does
 * the saving and restoring. The other two types pair it with a temporary folder declared before
 * it, so the mapping is undone before the folder is removed.
 */
#include "tests/support/drive_c.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/files/record_file.h"
#include "platform/files/win_path.h"

namespace testing_support {

ScopedDrive::ScopedDrive(QChar letter, const QString& hostFolder) {
  // Saved before SetDrive, or the new mapping would count as the old one.
  for (int i = 0; i < 26; ++i) previous_[i] = plat::DriveHostFolder(QChar('A' + i));
  plat::SetDrive(letter, hostFolder);
}

ScopedDrive::~ScopedDrive() {
  for (int i = 0; i < 26; ++i) plat::SetDrive(QChar('A' + i), previous_[i]);
}

namespace {

bool OnAnotherFileSystem(const QTemporaryDir& folder, const QString& hostPath) {
  struct stat a, b;
  return folder.isValid() && ::stat(QFile::encodeName(hostPath).constData(), &a) == 0 &&
         ::stat(QFile::encodeName(folder.path()).constData(), &b) == 0 && a.st_dev != b.st_dev;
}

}  // namespace

OtherFileSystemDrive::OtherFileSystemDrive(QChar letter, const QString& hostPath)
    : folder_(QStringLiteral("/dev/shm/hakuro-XXXXXX")),
      valid_(OnAnotherFileSystem(folder_, hostPath)),
      drive_(letter, valid_ ? folder_.path() : QString()) {}

DriveCTest::DriveCTest() : driveC_('C', tmp_.path("c")) { QDir().mkpath(tmp_.path("c/data")); }

// Runs before the members are destroyed, so files close while C: and its folder still exist.
void DriveCTest::TearDown() { plat::CloseAllFiles(); }

}  // namespace testing_support
