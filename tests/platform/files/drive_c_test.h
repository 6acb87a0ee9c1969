#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <cstdio>
#include <ostream>

#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

// Readable failure messages for bytes instead of a list of chars.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toPercentEncoding(" ").toStdString() << "\" (" << bytes.size() << " bytes)";
}

namespace plat {

// Maps C: to a fresh temporary folder with a "data" folder in it; closes every
// file number and puts the drive back afterwards.
class DriveCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedC_ = DriveHostFolder('C');
    QDir().mkpath(tmp_.path("c/data"));
    SetDrive('C', tmp_.path("c"));
  }
  void TearDown() override {
    CloseAllFiles();
    SetDrive('C', savedC_);
  }
  // Host path of a name under C:.
  QString Host(const QString& rest) const { return tmp_.path("c/" + rest); }

  testing_support::TempDir tmp_;
  QString savedC_;
};

// The run-time number `action` throws, 0 when it succeeds.
template <typename Action>
int ErrorOf(Action action) {
  try {
    action();
    return 0;
  } catch (const RunError& e) {
    return e.number();
  }
}

using testing_support::ForkChild;
using testing_support::WaitChild;

}  // namespace plat
