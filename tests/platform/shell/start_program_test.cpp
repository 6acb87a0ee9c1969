/*
 * Starts real programs through Windows paths and checks where they ran. Each program is a small
 * script that leaves its working folder in a file, which the test then waits for and compares with
 * the expected host folder. The failing starts are told apart by their error numbers.
 */
#include "platform/shell/start_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <chrono>

#include "tests/platform/shell/shell_fixture.h"

namespace plat {
namespace {

// A program that writes the folder it runs in to "ran.txt" there.
QString WriteProgram(const QString& hostPath, QFile::Permissions permissions) {
  QDir().mkpath(QFileInfo(hostPath).absolutePath());
  QFile file(hostPath);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  // The text goes to a side file that is then renamed, so a reader that waits for ran.txt to exist
  // cannot find it half written. The -P gives the path with links resolved, to match
  // canonicalFilePath in the tests.
  file.write("#!/bin/sh\npwd -P > ran.txt.part && mv ran.txt.part ran.txt\n");
  file.close();
  file.setPermissions(permissions);
  return hostPath;
}

constexpr QFile::Permissions kRunnable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;

// What the started program wrote, waiting for it a few seconds at most.
QString RanIn(const QString& hostFolder) {
  QFile ran(hostFolder + "/ran.txt");
  // Looks every 20 milliseconds for up to 10 seconds. If the file never comes, the open below
  // fails and the result is an empty string, which no expected folder equals.
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !ran.exists() && std::chrono::steady_clock::now() < until;) {
    QThread::msleep(20);
  }
  return ran.open(QIODevice::ReadOnly) ? QString::fromUtf8(ran.readAll()).trimmed() : QString();
}

TEST_F(ShellTest, AProgramStartsInItsOwnFolderWithNoShellBetween) {
  // Under a shell the name would run "touch pwned" and end at the ";".
  const QString folder = box_.host("c/my prog");
  WriteProgram(folder + "/run $(touch pwned);x `touch pwned2`.sh", kRunnable);
  EXPECT_GT(StartProgram(R"(C:\my prog\run $(touch pwned);x `touch pwned2`.sh)"), 0);
  EXPECT_EQ(RanIn(folder), QFileInfo(folder).canonicalFilePath());
  // The pattern catches the traces of both forms of command substitution in the name. RanIn has
  // waited for the script by now, so they would be there.
  EXPECT_EQ(QDir(folder).entryList({"pwned*"}), QStringList{});
}

TEST_F(ShellTest, AProgramStartsInTheFolderItIsGiven) {
  WriteProgram(box_.host("c/bin/game"), kRunnable);
  QDir().mkpath(box_.host("c/Data"));
  // The path is in another case than the file on disk, and ran.txt must appear in Data, not beside
  // the program.
  StartProgram(R"(C:\BIN\GAME)", R"(C:\Data\)");
  EXPECT_EQ(RanIn(box_.host("c/Data")), QFileInfo(box_.host("c/Data")).canonicalFilePath());
}

TEST_F(ShellTest, WhatCannotBeStartedFailsWithTheRunTimesNumber) {
  WriteProgram(box_.host("c/bin/game"), kRunnable);
  WriteProgram(box_.host("c/bin/readme.txt"), QFile::ReadOwner | QFile::WriteOwner);
  struct Case {
    const char* program;
    const char* folder;
    int error;
  };
  // An empty folder means none is given. A folder in place of a program counts as a missing file,
  // while a missing working folder has its own number; that row uses a runnable program, so only
  // the folder can be at fault.
  const Case cases[] = {
      {R"(C:\bin\missing)", "", err::kFileNotFound},
      {R"(C:\bin)", "", err::kFileNotFound},
      {R"(Q:\bin\game)", "", err::kFileNotFound},  // a drive with no folder
      {R"(C:\bin\game)", R"(C:\missing\)", err::kPathNotFound},
      {R"(C:\bin\readme.txt)", "", err::kBadCall},  // no program
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { StartProgram(c.program, c.folder); }), c.error) << c.program;
  }
}

}  // namespace
}  // namespace plat
