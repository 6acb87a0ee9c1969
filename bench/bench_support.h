#pragma once

#include <QString>
#include <QTemporaryDir>

#include "platform/ui/fake_ui_host.h"

// A program folder in a temporary folder, with every question answered Yes.
class BenchFolder {
 public:
  BenchFolder();
  // The Windows path of a file in the folder.
  QString winPath(const QString& name) const;
  QString hostPath(const QString& name) const { return dir_.filePath(name); }
  void write(const QString& name, const QByteArray& bytes) const;

  plat::FakeUiHost ui;

 private:
  QTemporaryDir dir_;
};

// Runs the benchmarks with a QCoreApplication in place.
int RunBenchmarks(int argc, char** argv);
