#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <QTemporaryDir>
#include <array>

#include "tests/support/temp_dir.h"

namespace testing_support {

// Maps drive `letter` to `hostFolder` while it lives (an empty folder
// removes the mapping); when it goes, every drive is mapped as before, so a
// test that maps more drives leaves none behind.
class ScopedDrive {
 public:
  ScopedDrive(QChar letter, const QString& hostFolder);
  ~ScopedDrive();
  ScopedDrive(const ScopedDrive&) = delete;
  ScopedDrive& operator=(const ScopedDrive&) = delete;

 private:
  std::array<QString, 26> previous_;
};

// Maps drive `letter` to a fresh temporary folder on /dev/shm while it lives,
// when that lies on another file system than `hostPath`; `valid` says whether
// it does (a test without one skips).
class OtherFileSystemDrive {
 public:
  OtherFileSystemDrive(QChar letter, const QString& hostPath);
  bool valid() const { return valid_; }
  QString path() const { return folder_.path(); }
  QString filePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  bool valid_;
  ScopedDrive drive_;
};

// Maps C: to a fresh temporary folder with a "data" folder in it; closes every
// file number and puts the drives back afterwards.
class DriveCTest : public ::testing::Test {
 protected:
  DriveCTest();
  void TearDown() override;
  // Host path of a name under C:.
  QString Host(const QString& rest) const { return tmp_.path("c/" + rest); }

  TempDir tmp_;

 private:
  ScopedDrive driveC_;
};

}  // namespace testing_support
