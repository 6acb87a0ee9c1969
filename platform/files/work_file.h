#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

// The hidden work files beside a stored file that keep it whole when a write
// is killed, cut short by a full disk or fails: not part of the platform
// interface. Work files are held under open-file-description locks while
// they are in use, so that a work file nobody can lock is one whose writer is
// gone, on this host or another one sharing the folder; such leftovers are
// settled and removed by the next open or write of the same file.
namespace plat::work_file {

// Records written in place. Before the bytes are written, the bytes they
// cover and the file's length are kept and synced in ".<name>.intent" beside
// the file; the intent goes once the new bytes are written and synced. An
// intent found later belongs to a write that never finished: putting its
// bytes back and cutting the file to its length gives the file as it was.

// Writes `bytes` at `offset` of `fd`, the open file at `hostPath`: the range
// is either wholly old or wholly new whatever happens, and a failed write
// leaves the file as it was. Throws RunError: 61 disk full, 57 device error,
// 75 when `hostPath` no longer names the file `fd` has open.
void WriteInPlace(int fd, const QString& hostPath, qint64 offset, const QByteArray& bytes);

// For an open that may write: undoes a write a killed run left unfinished,
// and removes the work files killed runs left beside `hostPath`.
void Settle(int fd, const QString& hostPath);

// For readers that take no lock: the length of the file as its last finished
// write left it, so that they never see a record still being written or one
// cut short. Throws 70 when writes never pause long enough to tell.
qint64 CommittedLength(int fd, const QString& hostPath);

// Throws 75 with a clear description unless `hostPath` still names the file
// `fd` has open: once a file was replaced by a rename or deleted, whatever
// is written to it is lost.
void CheckStillNamed(int fd, const QString& hostPath);

// Whole files written beside their target and renamed over it. Removes the
// leftovers of killed writers of `target`, then gives a new hidden file
// ".<name>.<16 hex digits>.tmp" beside it, created with `mode` less the umask
// and locked for as long as the descriptor stays open, and its path.
int CreateBeside(const QString& target, mode_t mode, QString* workPath);

// Settles an unfinished record write of `target` before it is replaced, so
// that a kill before the rename leaves the old file whole and nothing refers
// to the old file afterwards.
void SettleBeforeReplacing(const QString& target);

}  // namespace plat::work_file
