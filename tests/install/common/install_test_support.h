#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "install/common/CKavriloProject.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace install_test {

// C: on a temporary folder (so the Windows folder is C:\WINDOWS there), the
// current folder C:\work; the drive table and the current folder are put
// back afterwards.
class InstallDriveTest : public testing_support::DriveCTest {
 protected:
  void SetUp() override {
    savedCurrent_ = QDir::currentPath();
    QDir().mkpath(Host("work"));
    QDir::setCurrent(Host("work"));
  }
  void TearDown() override {
    QDir::setCurrent(savedCurrent_);
    gProject.reset();
    DriveCTest::TearDown();
  }
  bool IsFolder(const QString& rest) const { return QFileInfo(Host(rest)).isDir(); }

  QString savedCurrent_;
};

// The bytes of `project` as the record codec writes them.
inline QByteArray BytesOf(const CKavriloProject& project) {
  return EncodeInstallProject(project.ProjectData());
}

// Appends a file entry with the given name and folder, caption and group.
inline void AddFile(CKavriloProject& p, const QString& title, const QString& folder = "Prog",
                    QString caption = "Nothing", qint16 group = 0) {
  p.ModifyFiles(0, "D:\\src\\" + title, title, folder, group, caption, 1);
}

// A project of `n` files and `n` groups, appended as the authoring side does:
// file i is named i, lies in the Windows folder and is listed as D:\src\i;
// group i is named i.
inline CKavriloProject ProjectWith(qsizetype n) {
  CKavriloProject p;
  p.InitProject();
  for (qsizetype i = 0; i < n; ++i) {
    AddFile(p, QString::number(i), "WinD");
    p.PlusGroup(QString::number(i));
  }
  return p;
}

}  // namespace install_test
