/*
 * Exercises whole-file reads and writes, deletes, copies and folder creation through Windows-style
 * paths, and looks at the results on the host side. Besides contents, the tests compare complete
 * folder listings, so a leftover temporary file or a lost neighbour fails them. Failures that need
 * a size limit, a lock holder or an ordinary user are staged in child processes, which report back
 * through an exit code or a pipe.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/child_process.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace plat {
namespace {

using testing_support::DriveCTest;
using testing_support::ErrorOf;
using testing_support::ForkChild;
using testing_support::WaitChild;

// What a folder holds, hidden names too: shows a temporary file left behind.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Since 7 and 256 share no factor, the bytes run through all 256 values before repeating, and a
// shift by less than 256 shows. Big(100) equals the start of Big(4000).
QByteArray Big(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) bytes[i] = char(i * 7 % 256);
  return bytes;
}

class FileOpsTest : public DriveCTest {
 protected:
  // The base class must run first, as it maps C: and makes the data folder. The folder listings in
  // the tests below count on these two names.
  void SetUp() override {
    DriveCTest::SetUp();
    tmp_.write("c/data/a.txt", "alpha");
    tmp_.write("c/data/b.txt", "beta");
  }
};

TEST_F(FileOpsTest, WholeFilesRoundTrip) {
  // The zero byte catches text handling that stops early, and the empty array must cut the three
  // bytes before it down to nothing.
  for (const QByteArray& bytes : {QByteArray("x\0y", 3), QByteArray(), Big(300 * 1024)}) {
    WriteWholeFile("C:\\data\\setup.bin", bytes);
    EXPECT_EQ(ReadWholeFile("c:\\DATA\\SETUP.BIN"), bytes);
  }
  EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt", "b.txt", "setup.bin"}));
}

TEST_F(FileOpsTest, DeleteCopyAndMakeFolder) {
  DeleteFile("C:\\data\\B.TXT");
  EXPECT_FALSE(QFile::exists(Host("data/b.txt")));
  EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt"}));
  MakeFolder("C:\\data\\sub");
  EXPECT_TRUE(FolderExists("C:\\DATA\\SUB"));
  tmp_.write("c/data/sub/t.txt", "old");
  // The existing t.txt is written without this bit being set here, so finding it after the copy
  // shows that permissions came over with the bytes.
  QFile::setPermissions(Host("data/a.txt"),
                        QFile::permissions(Host("data/a.txt")) | QFile::ExeOwner);
  CopyFile("C:\\data\\A.TXT", "C:\\data\\sub\\t.txt");  // replaces, keeps the program bit
  EXPECT_EQ(tmp_.read("c/data/sub/t.txt"), "alpha");
  EXPECT_TRUE(QFile::permissions(Host("data/sub/t.txt")) & QFile::ExeOwner);
  EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt", "sub"}));
  EXPECT_EQ(Entries(Host("data/sub")), QStringList({"t.txt"}));
}

TEST_F(FileOpsTest, RefusalsLeaveFilesAsTheyWere) {
  const struct {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"read missing", [] { ReadWholeFile("C:\\data\\x.txt"); }, err::kFileNotFound},
      {"read in missing folder", [] { ReadWholeFile("C:\\no\\a.txt"); }, err::kPathNotFound},
      {"read folder", [] { ReadWholeFile("C:\\data"); }, err::kPathFileAccess},
      {"write in missing folder", [] { WriteWholeFile("C:\\no\\a", "x"); }, err::kPathNotFound},
      {"write over folder", [] { WriteWholeFile("C:\\data", "x"); }, err::kPathFileAccess},
      {"write unmapped drive", [] { WriteWholeFile("Q:\\a", "x"); }, err::kPathNotFound},
      {"delete missing", [] { DeleteFile("C:\\data\\x.txt"); }, err::kFileNotFound},
      {"delete folder", [] { DeleteFile("C:\\data"); }, err::kPathFileAccess},
      {"copy missing", [] { CopyFile("C:\\data\\x", "C:\\data\\y"); }, err::kFileNotFound},
      {"copy into missing", [] { CopyFile("C:\\data\\a.txt", "C:\\no\\a"); }, err::kPathNotFound},
      {"copy folder", [] { CopyFile("C:\\data", "C:\\d2"); }, err::kPathFileAccess},
      {"copy onto folder", [] { CopyFile("C:\\data\\a.txt", "C:\\data"); }, err::kPathFileAccess},
      {"folder exists", [] { MakeFolder("C:\\DATA"); }, err::kPathFileAccess},
      {"folder over file", [] { MakeFolder("C:\\data\\a.txt"); }, err::kPathFileAccess},
      {"folder in missing", [] { MakeFolder("C:\\no\\sub"); }, err::kPathNotFound},
  };
  // All cases share one folder and run in order, so a case that wrongly changed something could
  // also disturb later ones.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.number) << c.what;
  // Neither the copy target d2 nor the missing folder "no" may have been created on the way to a
  // refusal.
  EXPECT_EQ(Entries(Host("")), QStringList({"data"}));
  EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt", "b.txt"}));
  EXPECT_EQ(tmp_.read("c/data/a.txt"), "alpha");
  EXPECT_EQ(tmp_.read("c/data/b.txt"), "beta");
}

// A write that runs out of room (here a file size limit, in a child process)
// reports a full disk: a copy or whole-file write cut short leaves the old
// target whole and no temporary file, and a record write cut short leaves the
// file at its old length.
TEST_F(FileOpsTest, FullDiskKeepsTheOldTarget) {
  // Both files are made before the limit applies, since 64 KiB could not be written under it.
  tmp_.write("c/data/big.bin", Big(64 * 1024));
  tmp_.write("c/data/r.dat", Big(4000));
  const int code = testing_support::RunWithFileSizeLimit(4096, testing_support::AtLimit::kFail, [] {
    const std::function<void()> actions[] = {
        [] { CopyFile("C:\\data\\big.bin", "C:\\data\\a.txt"); },
        [] { WriteWholeFile("C:\\data\\a.txt", Big(8192)); },
        [] {
          // Record 41 starts at 40 * 100 = 4000, the present end of the file, so the limit of 4096
          // falls inside it.
          OpenRandom(1, "C:\\data\\r.dat", 100);
          PutRecord(1, 41, Big(100));  // 96 of its 100 bytes fit
        },
    };
    for (int i = 0; i < 3; ++i) {
      // The exit code names the action that went wrong: 10 for the copy, 11 for the whole-file
      // write, 12 for the record.
      if (ErrorOf(actions[i]) != err::kDiskFull) return 10 + i;
    }
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tmp_.read("c/data/a.txt"), "alpha");
  EXPECT_EQ(tmp_.read("c/data/r.dat"), Big(4000));
  EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt", "b.txt", "big.bin", "r.dat"}));
}

// The work file of a whole-file write killed part way stays behind only until
// the next write of the same file, however many kills there were.
TEST_F(FileOpsTest, KilledWritesLeaveNoWorkFilesBehind) {
  const std::function<void()> writes[] = {
      [] { WriteWholeFile("C:\\data\\a.txt", Big(8192)); },
      [] { CopyFile("C:\\data\\big.bin", "C:\\data\\a.txt"); },
  };
  tmp_.write("c/data/big.bin", Big(8192));
  for (const auto& write : writes) {
    for (int n = 0; n < 3; ++n) {
      // -1 means the child died at the limit. A write that came back without an error would give 0
      // + 1 = 1 and fail the check.
      ASSERT_EQ(testing_support::RunWithFileSizeLimit(4096, testing_support::AtLimit::kDie,
                                                      [&] { return ErrorOf(write) + 1; }),
                -1);
    }
    // The four are a.txt, b.txt, big.bin and one work file. Without the cleanup, three kills would
    // leave six entries.
    EXPECT_EQ(Entries(Host("data")).size(), 4);  // each write removed the one before
    EXPECT_EQ(tmp_.read("c/data/a.txt"), "alpha");
    // This runs in the parent, where no limit applies, so it finishes and clears the last work
    // file too.
    write();
    EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt", "b.txt", "big.bin"}));
    EXPECT_EQ(tmp_.read("c/data/a.txt"), Big(8192));
    // Puts back the old content that the next round expects to survive its kills.
    WriteWholeFile("C:\\data\\a.txt", "alpha");
  }
}

// Only work files whose writer is gone are removed: one still held by its
// writer (perhaps on another host) stays, and so do other files' work files.
TEST_F(FileOpsTest, WorkFilesOfLiveWritersAndOtherFilesStay) {
  // The first name is a work file of a.txt and the second one of b.txt. The third belongs to a
  // file called a.txt.x, so matching on the prefix ".a.txt." alone would wrongly take it.
  const QString live = ".a.txt.0123456789abcdef.tmp";
  const QString other = ".b.txt.0123456789abcdef.tmp";
  const QString longer = ".a.txt.x.0123456789abcdef.tmp";
  for (const QString& name : {live, other, longer}) tmp_.write("c/data/" + name, "left");
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const QByteArray livePath = QFile::encodeName(Host("data/" + live));
  const pid_t writer = ForkChild([&] {
    const int fd = ::open(livePath.constData(), O_RDWR);
    // Zeroed start and length, counted from SEEK_SET, cover the whole file whatever its size. An
    // open file description lock also needs l_pid to be 0.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const char ok = ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 'l' : 'e';
    char c;
    // The descriptor stays open during this read, which keeps the lock held until the parent sends
    // its byte.
    return ::write(toParent[1], &ok, 1) == 1 && ::read(toChild[0], &c, 1) == 1 ? 0 : 1;
  });
  char ok = 0;
  // Waiting for the child's note ensures that the lock is in place before the write below looks
  // for old work files.
  ASSERT_EQ(::read(toParent[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'l');
  WriteWholeFile("C:\\data\\a.txt", "new");
  EXPECT_EQ(Entries(Host("data")), QStringList({live, longer, other, "a.txt", "b.txt"}));
  ASSERT_EQ(::write(toChild[1], "q", 1), 1);
  // The child's exit closes its descriptor and drops the lock, so it must be over before the next
  // write can be expected to remove the work file.
  EXPECT_EQ(WaitChild(writer), 0);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
  WriteWholeFile("C:\\data\\a.txt", "newer");
  EXPECT_EQ(Entries(Host("data")), QStringList({longer, other, "a.txt", "b.txt"}));
}

TEST_F(FileOpsTest, CopiesAcrossFileSystems) {
  // A rename cannot cross file systems, so this copy fails if its temporary file is made on the
  // source's side.
  const testing_support::OtherFileSystemDrive other('D', Host(""));
  if (!other.valid()) GTEST_SKIP() << "no second file system at /dev/shm";
  CopyFile("C:\\data\\a.txt", "D:\\a.txt");
  EXPECT_EQ(ReadWholeFile("D:\\a.txt"), "alpha");
  EXPECT_EQ(tmp_.read("c/data/a.txt"), "alpha");
}

// Permission bits hold back an ordinary user, so the body runs as one.
TEST_F(FileOpsTest, ReadOnlyFilesAndFoldersAreRefused) {
  QDir().mkpath(Host("ro"));
  tmp_.write("c/ro/in.txt", "in");
  const int code = testing_support::RunUnprivileged(tmp_.path(), [this] {
    QFile::setPermissions(Host("data/a.txt"), QFile::ReadOwner);
    // The execute bit stays so that names inside can still be looked up, and what is refused is
    // changing the folder's entries.
    QFile::setPermissions(Host("ro"), QFile::ReadOwner | QFile::ExeOwner);
    // For a.txt the folder is writable, so the system itself would allow deleting or renaming over
    // the file. Those refusals have to come from a check of the file's own permissions.
    const std::function<void()> actions[] = {
        [] { WriteWholeFile("C:\\data\\a.txt", "x"); },
        [] { DeleteFile("C:\\data\\a.txt"); },
        [] { CopyFile("C:\\data\\b.txt", "C:\\data\\a.txt"); },
        [] { WriteWholeFile("C:\\ro\\new.txt", "x"); },
        [] { CopyFile("C:\\data\\b.txt", "C:\\ro\\new.txt"); },
        [] { DeleteFile("C:\\ro\\in.txt"); },
        [] { MakeFolder("C:\\ro\\sub"); },
    };
    int failed = 0;
    for (const auto& action : actions) {
      // Counting before the check makes the result start at 1 and leaves 0 for success: 3 is the
      // copy onto a.txt.
      ++failed;
      if (ErrorOf(action) != err::kPathFileAccess) return failed;
    }
    // Without the write bit the folder's entries could not be removed afterwards.
    QFile::setPermissions(Host("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return 0;
  });
  EXPECT_EQ(code, 0) << "the action that was not refused";
  EXPECT_EQ(ReadWholeFile("C:\\data\\a.txt"), "alpha");
  EXPECT_EQ(Entries(Host("data")), QStringList({"a.txt", "b.txt"}));
  EXPECT_EQ(Entries(Host("ro")), QStringList({"in.txt"}));
}

}  // namespace
}  // namespace plat
