/*
 * Exercises opening, loading, saving and deleting in problem files, which are plain rows of
 * 777-byte records, and checks the byte layout of one record. A typical test writes records into a
 * temporary folder, opens the file, sets gProNo and calls the store, then compares the bytes on
 * disk, the fake view and the message boxes shown. The store keeps its state in globals:
 * gProFileOpen is -1 while a file is open and 0 after a refusal, and gProCount holds the number of
 * records. Answers to questions have to be queued before the call that asks them.
 */
#include "app/core/problem_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "app/core/globals.h"
#include "tests/app/core/problem_fixture.h"
#include "tests/support/child_process.h"

// Defined here although the fixture header declares it, so other tests that open files through the
// fixture have to be linked together with this source.
qint16 ProblemFixture::OpenProblemFileForTest(const QString& path) {
  return OpenProblemFile(view, path);
}

namespace {

// Shown when the ID is refused. An overflow while opening shows its own text instead.
const QString kCannotOpen = QStringLiteral("問題ファイルを開けません！");

class ProblemStoreTest : public ProblemFixture {};

TEST_F(ProblemStoreTest, EmptyFileOpensWithoutIdAndShowsAnEmptyProblem) {
  open(writeProblems("empty.pro", {}));
  EXPECT_EQ(gProFileOpen, -1);
  EXPECT_TRUE(ui.asked().empty());
  EXPECT_EQ(gProCount, 0);
  EXPECT_EQ(gProID, "");
  // Opening a file stops a running exercise exactly once.
  EXPECT_EQ(view.stops, 1);
  gProNo = 1;
  // Record 1 lies past the end of the empty file; it loads as a blank problem rather than failing.
  LoadProblem(view, 1);
  EXPECT_EQ(view.labels[0], "1");
  EXPECT_EQ(view.labels[1], "0");
  EXPECT_EQ(view.labels[2], "0");
  EXPECT_EQ(view.lines[0], "");
  EXPECT_EQ(gProChanged, 0);
}

TEST_F(ProblemStoreTest, MissingFileIsCreatedEmpty) {
  open(gAppDir + "new.pro");
  EXPECT_EQ(gProFileOpen, -1);
  EXPECT_TRUE(QFileInfo(dir.path("new.pro")).isFile());
}

TEST_F(ProblemStoreTest, RecordCountRoundsTheLength) {
  // The length is divided by 777 and rounded: 1165 bytes are 1.499 records and count as 1, 1166
  // bytes are 1.501 and count as 2. gProFileLen keeps the true length.
  const struct {
    int bytes;
    qint16 count;
  } cases[] = {{0, 0}, {777, 1}, {777 + 388, 1}, {777 + 389, 2}, {3 * 777, 3}};
  for (const auto& c : cases) {
    dir.write("n.pro", QByteArray(c.bytes, '\0'));
    open(gAppDir + "n.pro");
    EXPECT_EQ(gProCount, c.count) << c.bytes;
    EXPECT_EQ(gProFileLen, c.bytes);
    plat::CloseAllFiles();
  }
}

// Counts are 16-bit: a file of more records is refused when it is opened, so
// that nothing is ever rewritten from a count cut to fit.
TEST_F(ProblemStoreTest, MoreRecordsThanACountHoldsIsAnOverflow) {
  // 388 bytes beyond 32767 records still round down to 32767. One byte more rounds up to 32768,
  // which a 16-bit count cannot hold.
  const struct {
    qint64 bytes;
    qint16 result;
  } cases[] = {{32767LL * 777 + 388, -1}, {32767LL * 777 + 389, 0}, {40000LL * 777, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    ui.clear();
    QFile file(dir.path("big.pro"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.bytes));
    file.close();
    open(gAppDir + "big.pro");
    EXPECT_EQ(gProFileOpen, c.result);
    if (c.result == -1) {
      EXPECT_EQ(gProCount, 32767);
      EXPECT_TRUE(ui.asked().empty());
    } else {
      ASSERT_EQ(ui.asked().size(), 1u);
      EXPECT_EQ(ui.asked()[0].text, QStringLiteral("オーバーフローしました。"));
      EXPECT_EQ(ui.asked()[0].icon(), 0);
      EXPECT_EQ(ui.asked()[0].buttons(), plat::vbOKOnly);
      EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
      EXPECT_FALSE(plat::IsFileOpen(gProFileNo));
    }
    // The refusal must not shorten or rewrite the file, so its size is compared in every case.
    EXPECT_EQ(QFileInfo(dir.path("big.pro")).size(), c.bytes);
    plat::CloseAllFiles();
  }
}

TEST_F(ProblemStoreTest, IdQuestionGuardsTheFile) {
  // Blanks around the typed ID are ignored, but full-width digits do not match the stored
  // half-width ones. A cancel arrives as an empty text and is refused like a wrong ID. A matching
  // gIndexID opens the file without a question.
  const struct {
    const char* what;
    QString indexId;
    bool asked;
    QString typed;
    qint16 result;
  } cases[] = {
      {"blanks around", "", true, " 123 ", -1},
      {"full-width digits", "", true, QStringLiteral("１２３"), 0},
      {"cancel", "", true, "", 0},
      {"wrong", "", true, "124", 0},
      {"index gives it", "123", false, "", -1},
  };
  const QString path = writeProblems("id.pro", {Problem("123", "a"), Problem("123", "b")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    gIndexID = c.indexId;
    if (c.asked) ui.queueInput(c.typed);
    open(path);
    EXPECT_EQ(gProFileOpen, c.result);
    // One box for the question and one more for a refusal: a wrong ID gives two boxes, an ID from
    // the index gives none.
    ASSERT_EQ(ui.asked().size(), size_t(c.asked) + (c.result == 0 ? 1 : 0));
    if (c.asked) {
      EXPECT_EQ(ui.asked()[0].kind, plat::FakeUiHost::Asked::kInputBox);
      EXPECT_EQ(ui.asked()[0].text,
                QStringLiteral("この問題ファイルを開くにはＩＤ番号が必要です。\r\n"
                               "ＩＤ番号を入力して下さい"));
      EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ＩＤ番号の入力"));
    }
    if (c.result == 0) {
      EXPECT_EQ(ui.asked().back().text, kCannotOpen);
      EXPECT_EQ(ui.asked().back().icon(), plat::vbCritical);
      EXPECT_FALSE(plat::IsFileOpen(gProFileNo));
    }
    plat::CloseAllFiles();
  }
}

TEST_F(ProblemStoreTest, OnlyTheFirstRecordCarriesTheId) {
  // The first record has an empty ID, so the 999 in the second one raises no question.
  open(writeProblems("later.pro", {Problem("", "a"), Problem("999", "b")}));
  EXPECT_EQ(gProFileOpen, -1);
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(ProblemStoreTest, SaveKeepsAnswerPlacesAndCountsFilledBoxes) {
  open(writeProblems("s.pro", {Problem("", "old", 5)}));
  gProNo = 1;
  LoadProblem(view, 1);
  EXPECT_EQ(view.answers[0], "5");
  // The third box is left empty on purpose: its place must stay as a 0 in ProAns, so that 4.5
  // remains the fourth answer and does not move up.
  view.answers = {"1", "2", "", "4.5", "0"};
  view.lines[0] = QStringLiteral("りんごが　３こ  ");
  view.lines[1] = "!hint";
  view.fileId = " 42 ";
  SaveProblem(view, 1);
  EXPECT_EQ(gProChanged, 0);
  const ProblemRecord stored = DecodeProblemRecord(fileBytes("s.pro"));
  EXPECT_EQ(stored.AnsNum, 4);  // a typed 0 counts, the empty box does not
  EXPECT_EQ(stored.ProAns, (std::array<float, 10>{1, 2, 0, 4.5f, 0}));
  // The ID is trimmed first and then padded with blanks to its five bytes.
  EXPECT_EQ(stored.FileID, "42   ");
  EXPECT_EQ(stored.ProNo, 1);
  EXPECT_EQ(stored.PicFlag, 0);
  // Text fields have a fixed width and come back with padding, so they are trimmed before
  // comparing.
  EXPECT_EQ(stored.ProLine[0].trimmed(), QStringLiteral("りんごが　３こ"));
  EXPECT_EQ(view.labels[2], "4");
  // Loaded again, the stored 0 shows as an empty box.
  LoadProblem(view, 1);
  EXPECT_EQ(view.answers[4], "");
  EXPECT_EQ(view.answers[3], "4.5");
  EXPECT_EQ(view.lines[0], QStringLiteral("りんごが　３こ"));
  EXPECT_EQ(view.fileId, "");  // the ID read when the file was opened
}

TEST_F(ProblemStoreTest, SaveWithAPictureSetsTheFlag) {
  open(writeProblems("p.pro", {Problem("", "a")}));
  gProNo = 1;
  LoadProblem(view, 1);
  // The view has no box for the picture, so the name is set directly in gPro. The save derives
  // PicFlag from it; no one sets the flag by hand.
  gPro.PicFile = "pics\\ringo.bmp";
  SaveProblem(view, 1);
  EXPECT_EQ(DecodeProblemRecord(fileBytes("p.pro")).PicFlag, 1);
  EXPECT_EQ(view.labels[1], "1");
}

TEST_F(ProblemStoreTest, SavingBeyondTheEndGrowsTheFile) {
  open(writeProblems("g.pro", {Problem("", "1"), Problem("", "2"), Problem("", "3")}));
  gProNo = 6;
  view.lines[0] = "six";
  // Record 6 goes to its own position in a file of three, so 4 and 5 come into being as a gap.
  // They must load as empty problems, and the "six" still in the view must be cleared by each
  // load.
  SaveProblem(view, 6);
  EXPECT_EQ(gProCount, 6);
  EXPECT_EQ(fileBytes("g.pro").size(), 6 * 777);
  for (qint16 n : {4, 5}) {
    gProNo = n;
    LoadProblem(view, n);
    EXPECT_EQ(view.lines[0], "") << n;
    EXPECT_EQ(view.labels[2], "0") << n;
  }
}

TEST_F(ProblemStoreTest, AnswerThatIsNoNumberStopsTheSave) {
  const QString path = writeProblems("bad.pro", {Problem("", "a", 3)});
  const QByteArray before = fileBytes("bad.pro");
  open(path);
  gProNo = 1;
  view.answers[0] = "abc";
  // SaveProblem shows the failure in a message box itself, so nothing has to be caught here. The
  // conversion fails before any byte is written.
  SaveProblem(view, 1);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("型が一致しません。"));
  EXPECT_EQ(ui.asked()[0].icon(), 0);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_EQ(fileBytes("bad.pro"), before);
}

class DeleteTest : public ProblemFixture {
 protected:
  // Reads the file from disk, not through the store, so the result does not depend on what the
  // store believes. A tail shorter than a record is passed over.
  QStringList firstLines(const QString& name) {
    QStringList lines;
    const QByteArray bytes = fileBytes(name);
    for (qsizetype at = 0; at + 777 <= bytes.size(); at += 777) {
      lines << DecodeProblemRecord(bytes.mid(at, 777)).ProLine[0].trimmed();
    }
    return lines;
  }
  // DeleteProblem takes its record number from gProNo and asks before it deletes, so both the
  // number and the answer are set up first.
  void remove(qint16 n, int answer = plat::vbYes) {
    gProNo = n;
    ui.queueAnswer(answer);
    DeleteProblem(view);
  }
  std::vector<ProblemRecord> three() {
    return {Problem("", "one"), Problem("", "two"), Problem("", "three")};
  }
};

TEST_F(DeleteTest, RemovesTheRecordOnScreen) {
  open(writeProblems("d.pro", three()));
  remove(2);
  EXPECT_EQ(firstLines("d.pro"), (QStringList{"one", "three"}));
  // After the delete the file is open again with the new count, ready for further work.
  EXPECT_EQ(gProFileOpen, -1);
  EXPECT_EQ(gProCount, 2);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("画面の問題を削除します。よろしいですか？"));
  EXPECT_EQ(ui.asked()[0].buttons(), plat::vbYesNo);
  EXPECT_FALSE(QFileInfo(dir.path("Temp.pro")).exists());
  // Hidden files are listed too, so a working copy left behind under any name would fail the test.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"d.pro"});
}

TEST_F(DeleteTest, KeepsTheFileWhenNothingIsRemoved) {
  const struct {
    const char* what;
    qint16 n;
    // Record 4 is a new problem beyond the three stored ones: even a Yes has nothing to remove.
    int answer;
  } cases[] = {{"answered No", 2, plat::vbNo}, {"never saved", 4, plat::vbYes}};
  for (const auto& c : cases) {
    open(writeProblems("k.pro", three()));
    remove(c.n, c.answer);
    EXPECT_EQ(firstLines("k.pro"), (QStringList{"one", "two", "three"})) << c.what;
    plat::CloseAllFiles();
  }
}

TEST_F(DeleteTest, TheOnlyRecordLeavesAnEmptyFile) {
  open(writeProblems("o.pro", {Problem("55", "only")}));
  // No input was queued for this first open, so the question went unanswered and the file stayed
  // closed.
  ASSERT_EQ(gProFileOpen, 0);  // the ID was not given
  ui.clear();
  // One answer is enough for the whole test: once the only record is gone, no ID is left in the
  // file to ask for.
  ui.queueInput("55");
  open(gAppDir + "o.pro");
  ASSERT_EQ(gProFileOpen, -1);
  remove(1);
  EXPECT_EQ(fileBytes("o.pro").size(), 0);
  EXPECT_EQ(gProFileOpen, -1);  // opens again without the question
}

TEST_F(DeleteTest, WorksOnAFileOutsideTheProgramFolder) {
  testing_support::TempDir other;
  QByteArray bytes;
  for (const auto& r : three()) bytes += EncodeProblemRecord(r);
  other.write("far.pro", bytes);
  // The store takes Windows paths, so the path of the temporary folder is converted first.
  open(plat::ToWinPath(other.path("far.pro")));
  remove(1);
  QStringList lines;
  const QByteArray now = other.read("far.pro");
  for (qsizetype at = 0; at < now.size(); at += 777) {
    lines << DecodeProblemRecord(now.mid(at, 777)).ProLine[0].trimmed();
  }
  EXPECT_EQ(lines, (QStringList{"two", "three"}));
  // Only far.pro may remain: the delete must leave no working file in a foreign folder either.
  EXPECT_EQ(QDir(other.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Another copy of the program deletes a problem of the file this copy has
// open: the file this copy holds is no longer the one on disk, so its saves
// and deletes are refused instead of vanishing into the replaced file.
TEST_F(DeleteTest, AfterAnotherCopyDeletedWritesAreRefused) {
  const QString path = writeProblems("c.pro", three());
  open(path);
  // The child has its own copy of the globals, so this process still holds the old file and its
  // count of three. The child reports through its exit code whether the file was open again after
  // the delete.
  const pid_t otherCopy = testing_support::ForkChild([&] {
    open(path);
    remove(1);
    return gProFileOpen == -1 ? 0 : 1;
  });
  // Waiting for the child ensures the replacement is finished before the file is read and written
  // here.
  ASSERT_EQ(testing_support::WaitChild(otherCopy), 0);
  ASSERT_EQ(firstLines("c.pro"), (QStringList{"two", "three"}));
  const QByteArray theirs = fileBytes("c.pro");
  const std::function<void()> writes[] = {
      [this] {
        gProNo = 1;
        view.lines[0] = "mine";
        SaveProblem(view, 1);
      },
      [this] { remove(3); },
  };
  for (const auto& write : writes) {
    // Clears the boxes of the previous write, so that the last box is sure to come from this one.
    ui.clear();
    write();
    ASSERT_FALSE(ui.asked().empty());
    EXPECT_TRUE(ui.asked().back().text.contains(QStringLiteral("置き換えられたか削除されました")))
        << ui.asked().back().text.toStdString();
    EXPECT_EQ(ui.asked().back().title, QStringLiteral("ミトラ 工房"));
    EXPECT_EQ(fileBytes("c.pro"), theirs);
  }
}

TEST_F(DeleteTest, AskForTheIdAgainAfterEachDelete) {
  const QString path = writeProblems("i.pro", {Problem("9", "a"), Problem("9", "b")});
  ui.queueInput("9");
  open(path);
  ASSERT_EQ(gProFileOpen, -1);
  ui.queueAnswer(plat::vbYes);
  // The Yes confirms the delete, and the wrong ID answers the question of the reopening. The
  // record is already gone by then, so the refusal leaves the file closed but does not bring the
  // record back.
  ui.queueInput("8");
  gProNo = 2;
  DeleteProblem(view);
  EXPECT_EQ(gProFileOpen, 0);
  EXPECT_EQ(ui.asked().back().text, kCannotOpen);
  EXPECT_EQ(firstLines("i.pro"), QStringList{"a"});
}

// A save that runs out of room (a file size limit, in a child) shows the
// failure and leaves the file as it was: no part of the record stays.
TEST_F(ProblemStoreTest, SaveOnAFullDiskLeavesTheFileAsItWas) {
  const QString path = writeProblems("f.pro", {Problem("", "1"), Problem("", "2")});
  const QByteArray before = fileBytes("f.pro");
  const auto saveOnAFullDisk = [&] {
    open(path);
    gProNo = 3;
    view.lines[0] = "three";
    SaveProblem(view, 3);
    // The check runs inside the child, whose boxes and globals are not seen by the parent. The
    // count must stay at 2, since the third record was not stored.
    const bool shown = ui.asked().size() == 1 &&
                       ui.asked()[0].text == plat::ErrorDescription(plat::err::kDiskFull) &&
                       ui.asked()[0].title == QStringLiteral("ミトラ 工房");
    return shown && gProCount == 2 ? 0 : 1;
  };
  // The limit is 2054 bytes while three records need 2331, so the write can begin but runs out of
  // room 500 bytes into the new record.
  EXPECT_EQ(testing_support::RunWithFileSizeLimit(2 * 777 + 500, testing_support::AtLimit::kFail,
                                                  saveOnAFullDisk),
            0);
  EXPECT_EQ(fileBytes("f.pro"), before);
  open(path);
  SaveProblem(view, 3);  // with room again, the record goes where it belongs
  EXPECT_EQ(fileBytes("f.pro").size(), 3 * 777);
}

TEST_F(ProblemStoreTest, ChooseFileGivesNamesRelativeToTheProgramFolder) {
  plat::CommonDialog dialog;
  files.queueFileName(gAppDir + "pics\\a.bmp");
  EXPECT_EQ(ChooseFile(dialog, 3, "bmp"), "pics\\a.bmp");
  ASSERT_EQ(files.requests().size(), 1u);
  EXPECT_EQ(files.requests()[0].filter, QStringLiteral("画像ﾌｧｲﾙ (*.bmp)|*.bmp"));
  EXPECT_EQ(files.requests()[0].title, QStringLiteral("画像ファイルの選択"));
  EXPECT_EQ(files.requests()[0].initDir, gAppDir);
  EXPECT_EQ(files.requests()[0].fileName, "");
  // A cancel: mode 3 always gives nothing, mode 1 the name it had.
  EXPECT_EQ(ChooseFile(dialog, 3, "bmp"), "");
  // Mode 1 remembers this name and gives it again on the cancel below.
  files.queueFileName(gAppDir + "math\\unit1.pro");
  EXPECT_EQ(ChooseFile(dialog, 1, "Pro"), "math\\unit1.pro");
  // The cancelled request was recorded as well, so this one has index 2.
  EXPECT_EQ(files.requests()[2].filter, QStringLiteral("問題ﾌｧｲﾙ (*.Pro)|*.Pro"));
  EXPECT_EQ(ChooseFile(dialog, 1, "Pro"), "math\\unit1.pro");
  files.queueFileName("Z:\\elsewhere\\x.bmp");
  // Outside the program folder the full path is returned unchanged, where ChooseIndexFile refuses
  // such a file.
  EXPECT_EQ(ChooseFile(dialog, 3, "bmp"), "Z:\\elsewhere\\x.bmp");
}

TEST(ProblemRecordTest, FieldsStandAtTheirOffsets) {
  ProblemRecord r = ClearedProblemRecord("12");
  r.ProNo = 258;
  r.PicFlag = 1;
  r.AnsNum = 2;
  // The second byte of this character in CP932 is 5c, the code of a backslash, and has to pass
  // through unchanged.
  r.ProLine[12] = QStringLiteral("ソ");
  r.ProAns[9] = 1.5f;
  r.PicFile = "pics\\a.bmp";
  const QByteArray b = EncodeProblemRecord(r);
  ASSERT_EQ(b.size(), 777);
  EXPECT_EQ(b.left(5), "12   ");
  // Three 16-bit numbers, low byte first: 258 is 0x0102 and is stored as 02 01, followed by the
  // picture flag 1 and the answer count 2.
  EXPECT_EQ(b.mid(5, 6).toHex(), "020101000200");
  // Thirteen lines of 52 bytes start at offset 11, so the last one starts at 635 and the answers
  // follow at 687. The 20 is the first padding blank.
  EXPECT_EQ(b.mid(11 + 52 * 12, 3).toHex(), "835c20");
  // Ten floats of 4 bytes start at 687. The last one stands at 723, and 1.5 is 0x3fc00000, again
  // low byte first.
  EXPECT_EQ(b.mid(687 + 36, 4).toHex(), "0000c03f");
  EXPECT_EQ(b.mid(727, 12), "pics\\a.bmp  ");
  // A never-written record is zero bytes; its fields end at the first zero.
  const ProblemRecord zero = DecodeProblemRecord(QByteArray(777, '\0'));
  EXPECT_EQ(zero.FileID, "");
  EXPECT_EQ(zero.ProLine[0], "");
  // A record cut off after 300 bytes can still be decoded: the first line takes up bytes 11 to 62
  // and is complete.
  EXPECT_EQ(DecodeProblemRecord(b.left(300)).ProLine[0], r.ProLine[0]);
}

}  // namespace
