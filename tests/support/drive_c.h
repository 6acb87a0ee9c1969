#pragma once

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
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
