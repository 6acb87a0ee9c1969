#pragma once

#include <gtest/gtest.h>

#include "platform/error/run_error.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"
#include "tests/support/shell_sandbox.h"

namespace plat {

using testing_support::EntryValue;
using testing_support::ErrorOf;
using testing_support::ShellSandbox;
using testing_support::ValidationProblems;

// Test base that gives each test a sandbox.
class ShellTest : public ::testing::Test {
 protected:
  ShellSandbox box_;
};

}  // namespace plat
