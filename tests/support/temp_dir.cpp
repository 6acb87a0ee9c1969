/*
 * Hands out paths in a temporary folder and writes or reads whole files there.
 */
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

TempDir::TempDir() { dir_.setAutoRemove(true); }

QString TempDir::path(const QString& name) const {
  return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const {
  const QString p = path(name);
  // Creates missing parent folders, so a name such as a/b.txt works.
  QDir().mkpath(QFileInfo(p).absolutePath());
  QFile f(p);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return p;
}

QByteArray TempDir::read(const QString& name) const {
  QFile f(path(name));
  // A file that cannot be opened reads as empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace testing_support
