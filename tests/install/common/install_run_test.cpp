// The install run of the progress window, apart from the window: its order,
// the copy rules, the progress lines, and what a run that fails leaves.
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QThread>

#include "install/common/install_run.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/install/common/install_run_support.h"
#include "tests/support/child_process.h"
#include "tests/support/drive_c.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace install_test {
namespace {

using testing_support::ErrorOf;

// Where a folder stored as "Prog" plus a name ends up: "ProgSample" resolves to C:\Program
// Files\Sample. "Else" plus a name goes to the root of C:, so "ElseData" is C:\Data, and a full
// path such as "D:\B" is taken as it stands.
const QString kP = QStringLiteral("C:\\Program Files\\");

TEST(InstallRunTest, AWholeRunInItsOrder) {
  InstallBox box;
  CKavriloProject p = MakeProject(box, "Sample",
                                  {{"a.exe", "ProgSample", "Alpha", "A"},
                                   {"b.txt", "ProgSample\\doc", "Nothing", "B"},
                                   {"c.dat", "ElseData", "Nothing", "C"}});
  CZorvekLog log;
  RecordingRunView view;
  RunInstall(p, log, view);

  // The view is told of each entry in list order before the captions go grey, and the waiting
  // message comes last. A step moved in RunInstall shows up here even if the files end up the
  // same.
  EXPECT_EQ(view.shown, QStringList({"background", "C:\\dist\\a.exe -> " + kP + "Sample\\a.exe",
                                     "C:\\dist\\b.txt -> " + kP + "Sample\\doc\\b.txt",
                                     "C:\\dist\\c.dat -> C:\\Data\\c.dat", "grey",
                                     "環境設定中 -> しばらくお待ちください"}));
  // Three lines come from the three entries (x = 5, 6, 7) and the rest from the fill, which ends
  // at 4931, four short of the 4935 that the view gives as its width.
  EXPECT_EQ(view.lines, Span(5, 4931));
  // Moved: in place, gone from the distribution with "Setup.log" and the uninstaller.
  EXPECT_EQ(box.read("c/Program Files/Sample/a.exe"), "A");
  EXPECT_EQ(box.read("c/Program Files/Sample/doc/b.txt"), "B");
  EXPECT_EQ(box.read("c/Data/c.dat"), "C");
  EXPECT_EQ(box.files("c/dist"), QStringList());

  // Read back from disk instead of looking at `log`, so the check covers what an uninstaller would
  // find. The folder is the project name plus a run number, 1 for the first run.
  const CZorvekLog written = InstallBox::logIn("Sample 1");
  EXPECT_EQ(written.FilesInUse(),
            QStringList({kP + "Sample\\a.exe", kP + "Sample\\doc\\b.txt", "C:\\Data\\c.dat"}));
  // Only "a.exe" has a caption other than "Nothing", so three files leave one shortcut.
  EXPECT_EQ(written.MenusInUse(), QStringList({"C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\G\\Alpha.lnk"}));
  EXPECT_EQ(written.Title(), "Sample の表示名");
  EXPECT_EQ(written.RegKey(), "Sample");
  EXPECT_TRUE(plat::FileExists(written.Menu(0)));
  EXPECT_EQ(InstallBox::value("Sample", "DisplayName"), "Sample の表示名");
  EXPECT_EQ(InstallBox::value("Sample", "UninstallString"),
            "\"" + kUninstBase + "Sample 1\\Zorvek.exe\"");
}

// How each entry of the file list is placed, by what lies there already.
TEST(InstallRunTest, CopyRules) {
  // Files in `before` hold "old" and listed sources mostly "new", so the bytes tell a skipped
  // destination from an overwritten one. In the case with two entries for one destination, "ElseA"
  // and "C:\A" both resolve to C:\A; the first entry takes the only source, so the second has to
  // be skipped for its existing destination without needing a source.
  struct Case {
    const char* name;
    QList<TestFile> files;
    QStringList before;       // host files under c/ that exist before the run
    QStringList logged;       // the log's files
    QStringList staysInDist;  // sources left in the installer's folder
    QStringList placed;       // host files under c/ with the source's bytes
  } cases[] = {
      {"a destination that exists is skipped and its source stays",
       {{"a", "ElseA", "Nothing", "new"}, {"b", "ElseA", "Nothing", "new"}},
       {"A/a"},
       {"C:\\A\\b"},
       {"a"},
       {"A/b"}},
      {"every destination exists", {{"a", "ElseA", "Nothing", "new"}}, {"A/a"}, {}, {"a"}, {}},
      {"the second of two entries with one destination is skipped",
       {{"a", "ElseA", "Nothing", "new"}, {"a", "C:\\A", "Nothing", "new"}},
       {},
       {"C:\\A\\a"},
       {},
       {"A/a"}},
      {"the uninstaller in the list is copied and left for OutFile",
       {{"Zorvek.tvn", "ElseA", "Nothing", "#!/bin/sh\n"}},
       {},
       {"C:\\A\\Zorvek.tvn"},
       {},
       {"A/Zorvek.tvn"}},
      {"the uninstaller in another case too",
       {{"zorvek.TVN", "ElseA", "Nothing", "#!/bin/sh\n"}},
       {},
       {"C:\\A\\zorvek.TVN"},
       {},
       {"A/zorvek.TVN"}},
  };
  // Each case has a box of its own. With a shared one the destinations of an earlier case would
  // still be there, and the uninstall folder would no longer be "P 1".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallBox box;
    for (const QString& f : c.before) box.put("c/" + f, "old");
    CKavriloProject p = MakeProject(box, "P", c.files);
    CZorvekLog log;
    RecordingRunView view;
    RunInstall(p, log, view);
    EXPECT_EQ(InstallBox::logIn("P 1").FilesInUse(), c.logged);
    QStringList dist = box.files("c/dist");
    // This is the whole content of the folder: besides the moved files, "Setup.log" and the
    // uninstaller must be gone too.
    EXPECT_EQ(dist, c.staysInDist);
    for (const QString& f : c.before) EXPECT_EQ(box.read("c/" + f), "old") << f.toStdString();
    for (const QString& f : c.placed) {
      // Every placed file is compared with the bytes of the first entry, so a new case with
      // several placed files must give them all the same bytes.
      EXPECT_EQ(box.read("c/" + f), c.files[0].bytes) << f.toStdString();
    }
    // Matters most where the list itself names the uninstaller: if that entry were moved like the
    // others, nothing would be left to become Zorvek.exe.
    EXPECT_TRUE(box.exists("c/Program Files/Tovensoft/Kavrilo/Uninst/P 1/Zorvek.exe"));
    EXPECT_FALSE(box.exists("c/dist/Setup.log"));
  }
}

// One line per entry, copied or skipped, from x = 5; then the fill to 4931.
TEST(InstallRunTest, ProgressLines) {
  // 4927 entries draw 5 to 4931 and leave the fill nothing to do. 4930 entries draw up to 4934:
  // the lines of entries are not cut off at 4931, and the fill then adds none.
  const struct {
    int files;
    QList<int> lines;
  } cases[] = {{0, Span(5, 4931)},
               {1, Span(5, 4931)},
               {3, Span(5, 4931)},
               {4927, Span(5, 4931)},
               {4930, Span(5, 4934)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files);
    InstallBox box;
    QList<TestFile> files;
    for (int i = 0; i < c.files; ++i) files.append({QString::number(i), "ElseA"});
    // Every destination but the first exists, so that the big lists go fast.
    for (int i = 1; i < c.files; ++i) box.put("c/A/" + QString::number(i), "old");
    CKavriloProject p = MakeProject(box, "P", files);
    CZorvekLog log;
    RecordingRunView view;
    RunInstall(p, log, view);
    EXPECT_EQ(view.lines, c.lines);
  }
}

TEST(InstallRunTest, TheUninstallFolderLiesOnTheDriveOfTheLastFile) {
  InstallBox box;
  testing_support::TempDir d;
  // Declared after `d`, so it is destroyed first and the folder outlives the drive that points to
  // it.
  const testing_support::ScopedDrive driveD('D', d.path());
  CKavriloProject p = MakeProject(box, "P", {{"a", "ElseA"}, {"b", "D:\\B"}});
  EXPECT_EQ(UninstallBase(p), "D:\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\P");
  QDir().mkpath(d.path("B"));
  CZorvekLog log;
  RecordingRunView view;
  RunInstall(p, log, view);
  // `logIn` reads from C:, so the log on D: is looked for by its host path.
  EXPECT_TRUE(QFileInfo(d.path("Program Files/Tovensoft/Kavrilo/Uninst/P 1/Zorvek.log")).isFile());

  // Without files the base has no drive and lies on the current one.
  InstallBox empty;
  // `empty` is made while `box` still lives. Locals are destroyed in reverse order, so the current
  // folder goes back to that of `box` first and then to the original one.
  CKavriloProject none = MakeProject(empty, "Q", {});
  // The box has made C:\work the current folder, so a path that starts with a backslash lands on
  // C:.
  EXPECT_EQ(UninstallBase(none), "\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\Q");
  CZorvekLog log2;
  RecordingRunView view2;
  RunInstall(none, log2, view2);
  EXPECT_EQ(view2.lines, Span(5, 4931));
  EXPECT_TRUE(empty.exists("c/Program Files/Tovensoft/Kavrilo/Uninst/Q 1/Zorvek.log"));
  // The count is the index of the last file, so -1 means none.
  EXPECT_EQ(InstallBox::logIn("Q 1").FNum(), -1);
}

// A file that cannot be written stops the run: what was placed is logged,
// with an uninstaller and a registry entry, and nothing else is lost.
TEST(InstallRunTest, ARunThatFailsPartWayLeavesALogOfWhatItPlaced) {
  InstallBox box;
  const QList<TestFile> files = {
      {"a", "ElseA", "Alpha", "A"}, {"b", "ElseB", "Nothing", "B"}, {"c", "ElseA", "Nothing", "C"}};
  // The folder of the second file is there, and no one may write into it.
  QDir().mkpath(box.host("c/B"));
  const QByteArray b = QFile::encodeName(box.host("c/B"));
  // Permission bits do not hold back a privileged user, so the run has to be unprivileged for mode
  // 0555 to stop the write. The checks that follow look at what the run left on disk, as its
  // objects are gone by then.
  const int code = testing_support::RunUnprivileged(box.root(), [&] {
    // 90 marks a failed chmod, so that it is not taken for an outcome of the run.
    if (::chmod(b.constData(), 0555) != 0) return 90;
    CKavriloProject p = MakeProject(box, "P", files);
    CZorvekLog log;
    RecordingRunView view;
    return ErrorOf([&] { RunInstall(p, log, view); });
  });
  EXPECT_EQ(code, plat::err::kPathFileAccess);
  // "c" is bound for the same writable folder, but it comes after "b" in the list and is never
  // reached.
  EXPECT_EQ(box.files("c/A"), QStringList({"a"}));
  EXPECT_EQ(box.files("c/B"), QStringList());
  EXPECT_EQ(box.files("c/dist"), QStringList({"Setup.log", "Zorvek.tvn", "b", "c"}));
  const CZorvekLog first = InstallBox::logIn("P 1");
  EXPECT_EQ(first.FilesInUse(), QStringList({"C:\\A\\a"}));
  // "a" has the caption "Alpha" and was placed, yet has no shortcut: the items are made only after
  // all files are copied.
  EXPECT_EQ(first.MNum(), -1);
  EXPECT_EQ(first.Title(), "P の表示名");
  EXPECT_EQ(InstallBox::value("P", "UninstallString"), "\"" + kUninstBase + "P 1\\Zorvek.exe\"");

  // A second run finishes, and its log holds the first run's file as well,
  // so that the registered uninstaller takes the whole installation away.
  ::chmod(b.constData(), 0755);
  // MakeProject puts a new "a" into C:\dist, as the first run moved the old one away. Its
  // destination exists, so this run skips it, and C:\A\a can enter the new log only from the log
  // of the first run.
  CKavriloProject p = MakeProject(box, "P", files);
  CZorvekLog log;
  RecordingRunView view;
  RunInstall(p, log, view);
  EXPECT_EQ(InstallBox::logIn("P 2").FilesInUse(),
            QStringList({"C:\\A\\a", "C:\\B\\b", "C:\\A\\c"}));
  // The product has one registry entry, which now points to the newer folder, so the log there has
  // to be the complete one.
  EXPECT_EQ(InstallBox::value("P", "UninstallString"), "\"" + kUninstBase + "P 2\\Zorvek.exe\"");
  EXPECT_EQ(box.read("c/B/b"), "B");
}

TEST(InstallRunTest, ARunThatFailsBeforePlacingAnythingLeavesNoLog) {
  InstallBox box;
  CKavriloProject p = MakeProject(box, "P", {{"a", "ElseA"}});
  // Removed only now, because MakeProject writes every source that is absent.
  QFile::remove(box.host("c/dist/a"));
  CZorvekLog log;
  RecordingRunView view;
  EXPECT_EQ(ErrorOf([&] { RunInstall(p, log, view); }), plat::err::kFileNotFound);
  // Not even an empty uninstall folder may remain. A project with no files at all is different:
  // its run succeeds and does leave a log.
  EXPECT_FALSE(box.exists("c/Program Files/Tovensoft"));
  EXPECT_EQ(InstallBox::value("P", "UninstallString"), std::nullopt);
  EXPECT_TRUE(box.exists("c/dist/Setup.log"));
}

TEST(InstallRunTest, AFailedItemLeavesTheFilesAndTheItemsBeforeItLogged) {
  InstallBox box;
  // Program Manager refuses the caption ".hidden". It belongs to the last entry, so all three
  // files are placed and "Alpha" is made before the failure.
  CKavriloProject p = MakeProject(
      box, "P", {{"a", "ElseA", "Alpha"}, {"b", "ElseA", "Nothing"}, {"c", "ElseA", ".hidden"}});
  CZorvekLog log;
  RecordingRunView view;
  EXPECT_EQ(ErrorOf([&] { RunInstall(p, log, view); }), plat::err::kDdeRefused);
  const CZorvekLog kept = InstallBox::logIn("P 1");
  EXPECT_EQ(kept.FilesInUse(), QStringList({"C:\\A\\a", "C:\\A\\b", "C:\\A\\c"}));
  EXPECT_EQ(kept.MenusInUse(), QStringList({"C:\\WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\G\\Alpha.lnk"}));
  EXPECT_TRUE(box.exists("c/dist/Zorvek.tvn"));
}

// A distribution on a medium that lets nothing go, as a disc: every file is
// copied, the sources, the uninstaller and "Setup.log" stay, and the run ends well.
TEST(InstallRunTest, AReadOnlyDistributionStillInstalls) {
  InstallBox box;
  const int code = testing_support::RunUnprivileged(box.root(), [&] {
    CKavriloProject p = MakeProject(box, "P", {{"a", "ElseA", "Alpha"}, {"b", "ElseA"}});
    // Comes after MakeProject, which still has to write into C:\dist. Removing a file needs write
    // permission on its folder, so with 0555 the sources can be read but not deleted.
    if (::chmod(QFile::encodeName(box.host("c/dist")).constData(), 0555) != 0) return 90;
    CZorvekLog log;
    RecordingRunView view;
    return ErrorOf([&] { RunInstall(p, log, view); });
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(box.read("c/A/a"), "data");
  EXPECT_EQ(box.read("c/A/b"), "data");
  EXPECT_EQ(box.files("c/dist"), QStringList({"Setup.log", "Zorvek.tvn", "a", "b"}));
  EXPECT_EQ(InstallBox::logIn("P 1").FilesInUse(), QStringList({"C:\\A\\a", "C:\\A\\b"}));
  EXPECT_EQ(InstallBox::value("P", "DisplayName"), "P の表示名");
}

TEST(InstallRunTest, TheProgramToStart) {
  InstallBox box;
  // `chosen` counts from 1, and 0 means no program. A name ending in lower-case "exe" is started
  // whatever its permissions; any other must be executable and have no extension. So "GAME.EXE"
  // fails although it is executable: the capitals miss the first rule and the extension breaks the
  // second.
  const struct {
    const char* name;
    QString title;
    bool runnable;
    qint16 chosen;
    bool started;
  } cases[] = {
      {"none chosen", "game.exe", true, 0, false},
      {"ends in exe", "game.exe", false, 1, true},
      {"EXE in capitals", "GAME.EXE", true, 1, false},
      {"a .com", "game.com", true, 1, false},
      {"a program of this system", "hakuro", true, 1, true},
      {"a file that may not be run", "hakuro", false, 1, false},
      {"a runnable file with an extension", "notes.txt", true, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CKavriloProject p = MakeProject(box, "P", {{c.title, "ElseBob's Games"}});
    p.SetOPTCmdline(c.chosen);
    box.put("c/Bob's Games/" + c.title, "#!/bin/sh\n");
    // Set in every case, because the box is shared and rewriting a file keeps its old mode: the
    // second "hakuro" would otherwise still be executable from the first.
    QFile(box.host("c/Bob's Games/" + c.title))
        .setPermissions(c.runnable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                   : QFile::ReadOwner | QFile::WriteOwner);
    // The path comes back plain, without quotes or escapes, though it holds a space and an
    // apostrophe.
    EXPECT_EQ(ProgramToStart(p), c.started ? "C:\\Bob's Games\\" + c.title : QString());
  }
  CKavriloProject p = MakeProject(box, "P", {{"a", "ElseA"}});
  // One past the only entry, which is an error and not the same as none chosen.
  p.SetOPTCmdline(2);
  EXPECT_EQ(ErrorOf([&] { (void)ProgramToStart(p); }), plat::err::kSubscript);
}

TEST(InstallRunTest, TheChosenProgramStartsInItsOwnFolder) {
  InstallBox box;
  // The folder name is full of characters that a shell would act on. If the path reached one
  // unquoted, it would be split or $HOME replaced.
  CKavriloProject p = MakeProject(box, "P", {{"run", "ElseBob's (x) $HOME"}});
  p.SetOPTCmdline(1);
  const QString folder = box.host("c/Bob's (x) $HOME");
  // The script writes to a relative name, so both the place of "started" and the path inside it
  // show the folder it ran in. No install run is needed; the program is put straight at its
  // destination.
  box.put("c/Bob's (x) $HOME/run", "#!/bin/sh\npwd > started\n");
  QFile(folder + "/run").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  StartChosenProgram(p);
  // The script may still be running when the call returns, so its file is waited for, at most ten
  // seconds. The wait is for content, as the shell creates "started" before pwd fills it.
  QElapsedTimer waited;
  waited.start();
  while (!QFileInfo(folder + "/started").size() && waited.elapsed() < 10000) QThread::msleep(20);
  // pwd ends its output with a newline, which is trimmed. If the program never started, `read`
  // gives "<missing>" and the comparison fails.
  EXPECT_EQ(box.read("c/Bob's (x) $HOME/started").trimmed(), QFile::encodeName(folder));
}

}  // namespace
}  // namespace install_test
