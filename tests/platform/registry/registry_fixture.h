/*
 * Gives registry tests a fixture that keeps their data apart from the user's own: an environment
 * variable names the registry file for the length of one test. The static helpers go through the
 * public registry calls and work below HKEY_LOCAL_MACHINE.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/registry/registry.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_dir.h"

namespace plat {

// Points the registry at a file in a fresh temporary folder, and back.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("HAKURO_REGISTRY_FILE");
    qputenv("HAKURO_REGISTRY_FILE", file().toLocal8Bit());
  }
  void TearDown() override {
    // qgetenv gives an empty array both for an unset and for an empty variable, so either one ends
    // up unset.
    if (saved_.isEmpty()) {
      qunsetenv("HAKURO_REGISTRY_FILE");
    } else {
      qputenv("HAKURO_REGISTRY_FILE", saved_);
    }
  }
  QString file() const { return tmp_.path("reg/registry.json"); }

  // Creates a key and closes it again.
  static void MakeKey(const QString& path) {
    // A failed ASSERT leaves only this helper, and the test that called it goes on.
    RegKey key;
    ASSERT_EQ(RegCreateKey(RegRoot::kLocalMachine, path, &key), RegStatus::kOk)
        << path.toStdString();
    RegCloseKey(&key);
  }
  static void SetValue(const QString& path, const QString& name, const QString& value) {
    RegKey key;
    ASSERT_EQ(RegCreateKey(RegRoot::kLocalMachine, path, &key), RegStatus::kOk);
    ASSERT_EQ(RegSetValue(key, name, value), RegStatus::kOk);
    RegCloseKey(&key);
  }
  static std::optional<QString> Query(const QString& path, const QString& name) {
    return RegQueryValue(RegRoot::kLocalMachine, path, name);
  }

  testing_support::TempDir tmp_;
  QByteArray saved_;
};

}  // namespace plat
