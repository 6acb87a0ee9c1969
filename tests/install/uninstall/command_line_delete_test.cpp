// The uninstaller's command-line delete: one file, or the matching ordinary
// files of one folder.
#include <QDir>
#include <QFile>

#include "install/uninstall/command_line_delete.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/child_process.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace {

using testing_support::ErrorOf;
namespace err = plat::err;

// A star may stand for nothing ("*x" takes "x"), but a plain character needs one of its own, so
// "x*" refuses an empty name. "a*b*c" takes "aXbYbZc" but not "aXbYbZ", whose last character is no
// c. "*.*" takes "readme", which has no dot, so it cannot be matched character by character. In
// "ｱア" the second character alone satisfies "*ア*"; the case does not show that the two widths are
// equal.
TEST(FilePatternTest, MatchesAsAFileNamePatternDoes) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*", "a.txt", true},
      {"*.txt", "a.TXT", true},
      {"*.txt", "a.txt.bak", false},
      {"*.*", "readme", true},
      {"*.*", "a.b", true},
      {"?.txt", "ab.txt", false},
      {"??.txt", "ab.txt", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"setup.log", "Setup.LOG", true},
      {"*ア*", "ｱア", true},
      {"", "a", false},
      {"*x", "x", true},
      {"x*", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesFilePattern(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)),
              c.matches)
        << c.pattern << " / " << c.name;
  }
}

class CommandLineDeleteTest : public testing_support::DriveCTest {
 protected:
  void SetUp() override {
    DriveCTest::SetUp();
    MakeFiles();
    // The current folder belongs to the whole process, and one test moves it, so it is kept here
    // for TearDown to put back.
    saved_ = QDir::currentPath();
  }
  void MakeFiles() {
    // Clearing the folder first lets a test call this again between cases, whatever the case
    // before it deleted.
    QDir(Host("data")).removeRecursively();
    for (const char* name : {"a.txt", "b.TXT", "c.log", ".hidden.txt", "sub/d.txt"}) {
      tmp_.write(QStringLiteral("c/data/") + name, "x");
    }
    // Its name fits *.txt, so the wildcard cases also show that a folder is passed over.
    QDir().mkpath(Host("data/e.txt"));  // a folder
  }
  void TearDown() override {
    QDir::setCurrent(saved_);
    DriveCTest::TearDown();
  }
  // Names come back in the order of this list, not of the disk, so expected lists must keep that
  // order. A name added to MakeFiles has to be added here too, or its loss goes unseen.
  QStringList Left() const {
    QStringList left;
    for (const char* name : {"a.txt", "b.TXT", "c.log", ".hidden.txt", "sub/d.txt", "e.txt"}) {
      if (QFileInfo::exists(Host(QStringLiteral("data/") + name))) left.append(name);
    }
    return left;
  }
  QString saved_;
};

// In "C:\data\sub\..\?.log" the ".." leads back to data and "?" takes the c, so only c.log goes.
// "*" leaves .hidden.txt, the folder e.txt and everything below sub.
TEST_F(CommandLineDeleteTest, DeletesOnlyOrdinaryFilesOfTheOneFolderNamed) {
  const struct {
    const char* text;
    QStringList left;
  } cases[] = {
      {"C:\\data\\a.txt", {"b.TXT", "c.log", ".hidden.txt", "sub/d.txt", "e.txt"}},
      {"c:\\DATA\\A.TXT", {"b.TXT", "c.log", ".hidden.txt", "sub/d.txt", "e.txt"}},
      {"C:\\data\\*.txt", {"c.log", ".hidden.txt", "sub/d.txt", "e.txt"}},
      {"C:\\data\\*", {".hidden.txt", "sub/d.txt", "e.txt"}},
      {"C:\\data\\sub\\..\\?.log", {"a.txt", "b.TXT", ".hidden.txt", "sub/d.txt", "e.txt"}},
  };
  for (const auto& c : cases) {
    MakeFiles();
    EXPECT_TRUE(DeleteNamedFiles(QString::fromUtf8(c.text)).empty()) << c.text;
    EXPECT_EQ(Left(), c.left) << c.text;
  }
}

TEST_F(CommandLineDeleteTest, AHostPathOrARelativeOneNamesTheSameFiles) {
  EXPECT_TRUE(DeleteNamedFiles(Host("data/a.txt")).empty());
  // A bare pattern is looked up in the current folder. The files are not remade between the two
  // calls, so the list below lacks both a.txt and c.log.
  QDir::setCurrent(Host("data"));
  EXPECT_TRUE(DeleteNamedFiles(QStringLiteral("*.log")).empty());
  EXPECT_EQ(Left(), QStringList({"b.TXT", ".hidden.txt", "sub/d.txt", "e.txt"}));
}

// The number tells the cases apart: nothing to delete in an existing folder, a folder that does
// not exist, or a wildcard before the last backslash. "C:\d?ta\*.txt" is refused although "d?ta"
// would fit data.
TEST_F(CommandLineDeleteTest, NamingNothingDeletableIsAFailureAndDeletesNothing) {
  const struct {
    const char* text;
    int number;
  } cases[] = {
      {"C:\\data\\missing.txt", err::kFileNotFound},
      {"C:\\data\\e.txt", err::kFileNotFound},  // a folder
      {"C:\\data\\.hidden.txt", err::kFileNotFound},
      {"C:\\data\\", err::kFileNotFound},
      {"C:\\data\\*.exe", err::kFileNotFound},
      {"C:\\data\\*\\d.txt", err::kBadFileNameOrNumber},  // no pattern reaches another folder
      {"C:\\d?ta\\*.txt", err::kBadFileNameOrNumber},
      {"C:\\nowhere\\*.txt", err::kPathNotFound},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { (void)DeleteNamedFiles(QString::fromUtf8(c.text)); }), c.number)
        << c.text;
  }
  // One set of files serves all cases, so a deletion by any of them shows here: five files and the
  // folder e.txt.
  EXPECT_EQ(Left().size(), 6);
}

TEST_F(CommandLineDeleteTest, AMatchThatCannotBeDeletedIsNamedAndTheOthersGo) {
  // The callable reports by number: 1 if the permissions could not be set, 2 if the failure list
  // is not exactly a.txt under its Windows path.
  const int code = testing_support::RunUnprivileged(tmp_.path(), [this] {
    if (!QFile::setPermissions(Host("data/a.txt"), QFile::ReadOwner)) return 1;
    const auto failures = DeleteNamedFiles(QStringLiteral("C:\\data\\*.txt"));
    if (failures.size() != 1 || failures[0].Path != QStringLiteral("C:\\data\\a.txt")) return 2;
    return 0;
  });
  ASSERT_EQ(code, 0);
  // b.TXT is gone although a.txt failed.
  EXPECT_EQ(Left(), QStringList({"a.txt", "c.log", ".hidden.txt", "sub/d.txt", "e.txt"}));
}

// Arguments are joined by single spaces, which restores a path that was split at its space. An
// empty argument becomes a pair of quotes, so it still differs from no arguments at all.
TEST(CommandLineTextTest, IsTheArgumentsInOnePiece) {
  EXPECT_EQ(CommandLineText({}), QString());
  EXPECT_EQ(CommandLineText({"C:\\Program", "Files\\a.txt"}), "C:\\Program Files\\a.txt");
  EXPECT_EQ(CommandLineText({""}), "\"\"");
  EXPECT_EQ(CommandLineText({"a.txt", ""}), "a.txt \"\"");
}

}  // namespace
