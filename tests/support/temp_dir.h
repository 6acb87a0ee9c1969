#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A temporary folder for one test, removed with it.
class TempDir {
 public:
  TempDir();
  // Host path of a name inside the folder.
  QString path(const QString& name = QString()) const;
  // Writes bytes to a file inside the folder and gives its host path.
  QString write(const QString& name, const QByteArray& bytes) const;
  QByteArray read(const QString& name) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace testing_support
