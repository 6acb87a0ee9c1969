// Moving a distribution's file into place: the copy and the source's delete.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "install/common/install_move.h"
#include "tests/install/common/install_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/drive_c.h"

namespace install_test {
namespace {

using testing_support::ErrorOf;

// Gives each test a source folder, dist, and a target folder, dest, on the test's drive C:. The
// code under test is given Windows paths, while the helpers take the part below C: with forward
// slashes and reach the same file through Host.
class InstallMoveTest : public InstallDriveTest {
 protected:
  void SetUp() override {
    InstallDriveTest::SetUp();
    QDir().mkpath(Host("dist"));
    QDir().mkpath(Host("dest"));
  }
  // Writes a file below C: and returns its host path. `extra` is added to the permissions the file
  // was created with; it cannot take any away, so tests that need an exact mode set it themselves.
  QString Put(const QString& rest, const QByteArray& bytes, QFile::Permissions extra = {}) const {
    QFile f(Host(rest));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (extra) f.setPermissions(f.permissions() | extra);
    return Host(rest);
  }
  QByteArray Read(const QString& rest) const {
    QFile f(Host(rest));
    // The marker keeps a missing file apart from an empty one, which matters where the expected
    // content is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Everything in the destination folder, hidden files included.
  QStringList DestEntries() const {
    // Hidden entries count so that a temporary file left behind under a dotted name would show up
    // as well.
    return QDir(Host("dest")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
};

TEST_F(InstallMoveTest, CopiesTheWholeFileUnderItsNameAndNothingElse) {
  QByteArray large(3 << 20, '\0');
  // i * 7 alone repeats every 256 bytes; i / 4096 shifts the pattern by one for each 4096-byte
  // block. Byte 0 is 0 and byte 4096 is 1, so a block written twice or one block off is noticed.
  for (int i = 0; i < large.size(); ++i) large[i] = char(i * 7 + i / 4096);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"empty", QByteArray()}, {"one", "x"}, {"large", large}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Put(QString("dist/") + c.name, c.bytes);
    // The folder on disk is dest; DEST checks that the target's folder is found whatever its case.
    CopyNewFile(QString("C:\\dist\\") + c.name, QString("C:\\DEST\\") + c.name);
    EXPECT_EQ(Read(QString("dest/") + c.name), c.bytes);
    EXPECT_EQ(Read(QString("dist/") + c.name), c.bytes);
  }
  // QDir lists entries sorted by name, so the order expected here does not depend on the order of
  // copying.
  EXPECT_EQ(DestEntries(), QStringList({"empty", "large", "one"}));
}

TEST_F(InstallMoveTest, AProgramStaysAProgram) {
  Put("dist/run", "#!/bin/sh\n", QFile::ExeOwner);
  Put("dist/text", "plain");
  CopyNewFile("C:\\dist\\run", "C:\\dest\\run");
  CopyNewFile("C:\\dist\\text", "C:\\dest\\text");
  EXPECT_TRUE(QFileInfo(Host("dest/run")).isExecutable());
  EXPECT_FALSE(QFileInfo(Host("dest/text")).isExecutable());
  EXPECT_TRUE(QFileInfo(Host("dest/text")).isWritable());
}

TEST_F(InstallMoveTest, RefusalsLeaveTheTargetAsItWas) {
  Put("dist/a", "new");
  Put("dest/a", "old");
  QDir().mkpath(Host("dist/folder"));
  // Each row has one thing wrong and its own error number. The checks after the loop cover all
  // four at once: the old content is intact and no other entry has appeared.
  const struct {
    const char* name;
    QString from, to;
    int error;
  } cases[] = {
      {"target exists", "C:\\dist\\a", "C:\\dest\\a", plat::err::kFileAlreadyExists},
      {"no source", "C:\\dist\\missing", "C:\\dest\\b", plat::err::kFileNotFound},
      {"no such folder", "C:\\dist\\a", "C:\\nowhere\\a", plat::err::kPathNotFound},
      {"source is a folder", "C:\\dist\\folder", "C:\\dest\\c", plat::err::kPathFileAccess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf([&] { CopyNewFile(c.from, c.to); }), c.error);
  }
  EXPECT_EQ(Read("dest/a"), "old");
  EXPECT_EQ(DestEntries(), QStringList({"a"}));
}

TEST_F(InstallMoveTest, AFullDiskLeavesNoCutFileUnderTheTargetsName) {
  // Small files are written under their name, large ones without one first.
  for (const qint64 size : {256 * 1024, 3 * 1024 * 1024}) {
    SCOPED_TRACE(size);
    Put("dist/big", QByteArray(size, 'b'));
    // Half the size lets the copy begin and then fail: a 256 KiB file stops at 128 KiB. The
    // lambda's error number comes back as the result. dest must end up empty, or the second size
    // would meet an existing target.
    const int code = testing_support::RunWithFileSizeLimit(
        size / 2, [&] { return ErrorOf([] { CopyNewFile("C:\\dist\\big", "C:\\dest\\big"); }); });
    EXPECT_EQ(code, plat::err::kDiskFull);
    EXPECT_EQ(DestEntries(), QStringList());
  }
}

TEST_F(InstallMoveTest, APipeIsNoFileToInstall) {
  // Opening a pipe for reading normally blocks until a writer comes, and there is none here. The
  // copy has to recognise the pipe without waiting on it, or the test would hang.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Host("dist/pipe")).constData(), 0666), 0);
  EXPECT_EQ(ErrorOf([] { CopyNewFile("C:\\dist\\pipe", "C:\\dest\\pipe"); }),
            plat::err::kPathFileAccess);
  EXPECT_EQ(DestEntries(), QStringList());
}

// A move within one file system renames where that ends as the copy and the
// delete would; everything else is copied, and the source deleted where it may.
TEST_F(InstallMoveTest, MovesEndAsACopyAndADeleteWould) {
  // `keep` asks for the source to stay, and `linked` gives it a second hard link. `renamed` and
  // `sourceStays` are the outcome expected: a linked file is neither renamed nor left, but copied
  // and its source name deleted.
  struct Case {
    const char* name;
    QString title;   // in dist/
    QString listed;  // the name the project gives
    QFile::Permissions mode;
    bool keep, linked;
    bool renamed, sourceStays;
  };
  const QFile::Permissions rw =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
  const Case cases[] = {
      {"an ordinary file", "a", "a", rw, false, false, true, false},
      {"a program", "run", "run", rw | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther, false,
       false, true, false},
      {"listed in another case", "Up.TXT", "up.txt", rw, false, false, true, false},
      {"its source to stay", "k", "k", rw, true, false, false, true},
      {"a file with a second name", "l", "l", rw, false, true, false, false},
  };
  InstallTargets targets;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name is the content, so a file that ended up under the wrong name would be
    // noticed.
    const QString source = Put("dist/" + c.title, QByteArray(c.name));
    QFile(source).setPermissions(c.mode);
    // Renaming a file with a second link would leave the installed file and "other" as one inode,
    // and a later write to either would change both. That is why this row must be copied.
    if (c.linked) ASSERT_EQ(::link(QFile::encodeName(source), QFile::encodeName(Host("other"))), 0);
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &before), 0);
    // One InstallTargets serves all rows and is asked before and after each move, so an answer
    // remembered from before the move would fail the second check.
    EXPECT_FALSE(targets.FileExists("C:\\dest\\" + c.listed));
    targets.Move("C:\\dist\\" + c.listed, "C:\\dest\\" + c.listed, c.keep);
    EXPECT_TRUE(targets.FileExists("C:\\dest\\" + c.listed));
    const QString placed = Host("dest/" + c.listed);
    EXPECT_EQ(Read("dest/" + c.listed), QByteArray(c.name));
    struct stat after;
    ASSERT_EQ(::stat(QFile::encodeName(placed).constData(), &after), 0);
    // A rename keeps the inode. In the rows that copy, the source or its second link still holds
    // the old inode, so the new file cannot have been given the same number by chance.
    EXPECT_EQ(after.st_ino == before.st_ino, c.renamed);
    EXPECT_EQ(QFileInfo::exists(source), c.sourceStays);
    // Whichever way it went, the file is the installation's own.
    EXPECT_TRUE(QFileInfo(placed).isWritable());
    EXPECT_EQ(QFileInfo(placed).isExecutable(), c.title == u"run");
  }
  // Deleting the source removed one name only; the other link still has its content.
  EXPECT_EQ(Read("other"), "a file with a second name");
}

// As DeleteFile refuses to delete a read-only file, its copy is made and it stays.
TEST_F(InstallMoveTest, AReadOnlySourceIsCopiedAndStays) {
  const QString source = Put("dist/r", "r");
  QFile(source).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  // Root passes permission checks whatever the mode says, so both the move and the writability
  // check run without privileges. The lambda returns 0 only if the source stayed and the copy can
  // be written.
  const int code = testing_support::RunUnprivileged(tmp_.path(), [&] {
    InstallTargets targets;
    targets.Move("C:\\dist\\r", "C:\\dest\\r", false);
    return QFileInfo::exists(source) && QFileInfo(Host("dest/r")).isWritable() ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Read("dest/r"), "r");
}

TEST_F(InstallMoveTest, AMoveRefusesWhatCopyNewFileRefuses) {
  Put("dist/a", "a");
  // The host's file system could hold both A and a. The target must count as existing all the
  // same, since names on the drive are compared without regard to case.
  Put("dest/A", "old");
  InstallTargets targets;
  EXPECT_TRUE(targets.FileExists("C:\\dest\\a"));
  EXPECT_EQ(ErrorOf([&] { targets.Move("C:\\dist\\a", "C:\\dest\\a", false); }),
            plat::err::kFileAlreadyExists);
  EXPECT_EQ(ErrorOf([&] { targets.Move("C:\\dist\\none", "C:\\dest\\b", false); }),
            plat::err::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { targets.Move("C:\\dist\\a", "C:\\nowhere\\a", false); }),
            plat::err::kPathNotFound);
  EXPECT_EQ(Read("dest/A"), "old");
  EXPECT_EQ(Read("dist/a"), "a");
  EXPECT_EQ(DestEntries(), QStringList({"A"}));
}

// A distribution on another file system is copied through the kernel, whole.
TEST_F(InstallMoveTest, MovesFromAnotherFileSystem) {
  // A rename cannot cross file systems, so each of these moves has to copy the bytes and then
  // delete the source.
  const testing_support::OtherFileSystemDrive other('D', Host(""));
  if (!other.valid()) GTEST_SKIP() << "no second file system at /dev/shm";
  QByteArray large(3 << 20, '\0');
  for (int i = 0; i < large.size(); ++i) large[i] = char(i * 13 + i / 4096);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"empty", QByteArray()}, {"small", "small"}, {"large", large}};
  InstallTargets targets;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile source(other.filePath(c.name));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(c.bytes);
    source.close();
    targets.Move(QString("D:\\") + c.name, QString("C:\\dest\\") + c.name, false);
    EXPECT_EQ(Read(QString("dest/") + c.name), c.bytes);
    // The source was not to be kept, so it must be gone once its copy is whole.
    EXPECT_FALSE(QFileInfo::exists(other.filePath(c.name)));
  }
  EXPECT_EQ(DestEntries(), QStringList({"empty", "large", "small"}));
}

TEST_F(InstallMoveTest, ASourceOnAMediumThatKeepsItStays) {
  Put("dist/a", "a");
  Put("dist/b", "b");
  EXPECT_TRUE(DeleteSource("C:\\dist\\b"));
  EXPECT_FALSE(QFileInfo::exists(Host("dist/b")));
  // A folder that may not be changed, as a disc is.
  const int code = testing_support::RunUnprivileged(tmp_.path(), [&] {
    // Deleting a file needs write permission on its folder, not on the file, so 0555 on dist is
    // enough to keep it. 90 tells a failed setup apart from a source that was deleted.
    if (::chmod(QFile::encodeName(Host("dist")).constData(), 0555) != 0) return 90;
    return DeleteSource("C:\\dist\\a") ? 1 : 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Read("dist/a"), "a");
  // False means the source is there but could not be deleted; a source that does not exist is an
  // error instead.
  EXPECT_EQ(ErrorOf([] { DeleteSource("C:\\dist\\missing"); }), plat::err::kFileNotFound);
}

}  // namespace
}  // namespace install_test
