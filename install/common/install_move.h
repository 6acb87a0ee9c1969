#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Moving the files of a distribution into place, as the install run does it:
// a copy, then the source deleted where its medium lets it go.

// Copies the file `fromWinPath` to `toWinPath`, where no file lies yet. The
// copy is written unnamed in the target's folder (or, where the file system
// cannot, under a hidden work name) and takes the target's name only once it
// is whole, so that a run that is killed or meets a full disk never leaves a
// cut file under that name, which a later run would take for installed and
// skip. The copy keeps the source's program bits. It is not synced file by
// file, as the system's own copy and move do not: a sync per file would make
// an installation of many small files tens of times slower.
// Throws RunError: 53 no source, 76 no such folder, 75 refused (a folder, no
// right to write), 61 disk full, 57 device failure, 58 when a file of the
// target's name appeared meanwhile (it stays untouched).
void CopyNewFile(const QString& fromWinPath, const QString& toWinPath);

// Below this size a copy is one call, over in an instant; a larger one
// takes long enough to be seen.
inline constexpr qint64 kInstantCopySize = 1 << 20;

// Deletes a source file whose copy is in place, as plat::DeleteFile does. A
// source that its medium does not let go (a read-only disc, a folder
// without the right to change it, a read-only or locked file) stays where it
// is: false then. Other failures throw.
bool DeleteSource(const QString& winPath);

// The moves of one run. Each source and destination folder is looked up
// once, so that a folder that receives many files is not read again for
// every name (a name is found whatever its case, which otherwise means
// reading the whole folder each time a name is not there yet): the run's
// time grows with its files, not with their square. Answers as plat::FileExists, CopyNewFile and
// DeleteSource do, for folders that only this run changes meanwhile.
class InstallTargets {
 public:
  bool FileExists(const QString& winPath);
  // CopyNewFile, then, unless `keepSource`, DeleteSource of the source. A
  // source that ends just as its copy would (a file of ours with one name and
  // the mode a copy gets, on the target's file system, in a folder that lets
  // it go) is renamed into place instead: it is there at once and whole, as
  // the system's own move does it.
  void Move(const QString& fromWinPath, const QString& toWinPath, bool keepSource);

 private:
  struct Folder {
    QString host;         // with a final "/"; empty: not a folder when first seen
    bool listed = false;  // `names` read
    QSet<QString> names;  // its entries, case-folded
  };
  // The folder of `winPath`, its entries read when `list`, and the name in it.
  Folder& FolderOf(const QString& winPath, bool list, QString* name);

  QHash<QString, Folder> folders_;
};
