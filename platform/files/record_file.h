#pragma once

#include <QByteArray>
#include <QString>

namespace plat {

// Random-access record files under file numbers, as the program's stored
// files are read and written. Every failure throws RunError with the run
// time's number (see platform/error/run_error.h):
//   52 bad file number, 53 file not found, 55 file already open,
//   61 disk full, 67 too many files, 70 permission denied (the file is
//   locked by another program or another open), 75 path/file access error
//   (a folder, a read-only file or folder), 76 path not found, 57 device I/O.

// How an open shares the file with other opens, in this program or any
// other, on this host or another one using the same network folder. Locks
// are open-file-description locks on the whole file, taken without waiting.
enum class FileShare {
  kNone,        // no lock at all
  kReadShared,  // a read lock: refused (70) while someone holds a write lock
  kWriteLock,   // a write lock: refused (70) while anyone else holds any lock
  // No lock, and never in a writer's way: reads see the file as its last
  // finished write left it when it was opened, never a record still being
  // written or cut short by a kill. For files that only grow by appends;
  // PutRecord is refused (54).
  kReadCommitted,
};

inline constexpr int kMaxFileNumber = 511;

// The lowest file number (1..511) not in use. Throws 67 when all are in use.
qint16 FreeFile();

// Opens `winPath` for reading and writing under `fileNo` with records of
// `recordLength` bytes. A missing file is created empty; a missing folder is
// not created (76). Throws 55 when `fileNo` is in use, or when a write lock
// is asked for a file this program already has open. An open that may write
// first undoes a record write that a killed run left unfinished and removes
// the work files killed runs left beside the file.
void OpenRandom(qint16 fileNo, const QString& winPath, int recordLength,
                FileShare share = FileShare::kNone);

// The bytes of record `recordNo` (numbered from 1): a whole record, the
// part that is there for a record cut short by the end of the file, or
// nothing for a record beyond the end.
QByteArray GetRecord(qint16 fileNo, qint32 recordNo);

// Reads records [first, first + count) in one read; the result holds as
// many bytes as the file has there. For scanning whole files quickly.
QByteArray GetRecords(qint16 fileNo, qint32 first, qint32 count);
// The same into `into`, whose storage is reused from call to call.
void GetRecords(qint16 fileNo, qint32 first, qint32 count, QByteArray& into);

// Writes record `recordNo`; `bytes` is padded with zeros or cut to the
// record length. Writing beyond the end grows the file, the gap reading as
// zero bytes. The record is wholly old or wholly new after a kill at any
// moment, and a failed write leaves the file as it was. Refused (75) once
// the file's path names another file or none (see CheckNotReplaced).
void PutRecord(qint16 fileNo, qint32 recordNo, const QByteArray& bytes);

// Throws 75 with a clear description when the path `fileNo` was opened by no
// longer names the file it holds, as after another program replaced it by a
// rename or deleted it: anything written to it now would be lost.
void CheckNotReplaced(qint16 fileNo);

// The file's length in bytes now.
qint64 FileLength(qint16 fileNo);
// The record count: length / record length, to the nearest whole number
// (halves to the even number).
qint32 RecordCount(qint16 fileNo);
qint32 RecordCountOf(qint64 length, int recordLength);

bool IsFileOpen(qint16 fileNo);
// Closes one file; an unused number does nothing.
void CloseFile(qint16 fileNo);
// Closes every open file, releasing their locks.
void CloseAllFiles();

// Whole files, for the installer's one-record files.
// Reads the whole file; throws 53/76/75 as above.
QByteArray ReadWholeFile(const QString& winPath);
// Writes the whole file through a hidden work file beside it, synced and
// renamed over it: the file is always the old one or the whole new one. The
// work files of earlier writes killed part way are removed first.
void WriteWholeFile(const QString& winPath, const QByteArray& bytes);
// The same for a host path, for files that no Windows path names (the
// registry's); its folder must exist (76 otherwise).
void WriteWholeHostFile(const QString& hostPath, const QByteArray& bytes);

// Deletes a file (53 when missing).
void DeleteFile(const QString& winPath);
// Copies a file, replacing the target.
void CopyFile(const QString& fromWinPath, const QString& toWinPath);
// Makes one folder (75 when it exists, 76 when its parent is missing).
void MakeFolder(const QString& winPath);

}  // namespace plat
