#include "tests/support/drive_c.h"

#include <QDir>

#include "platform/files/record_file.h"
#include "platform/files/win_path.h"

namespace testing_support {

ScopedDrive::ScopedDrive(QChar letter, const QString& hostFolder) {
  for (int i = 0; i < 26; ++i) previous_[i] = plat::DriveHostFolder(QChar('A' + i));
  plat::SetDrive(letter, hostFolder);
}

ScopedDrive::~ScopedDrive() {
  for (int i = 0; i < 26; ++i) plat::SetDrive(QChar('A' + i), previous_[i]);
}

DriveCTest::DriveCTest() : driveC_('C', tmp_.path("c")) { QDir().mkpath(tmp_.path("c/data")); }

void DriveCTest::TearDown() { plat::CloseAllFiles(); }

}  // namespace testing_support
