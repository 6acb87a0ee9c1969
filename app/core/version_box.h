#pragma once

#include <QString>

// What the version box shows of the program file's version block.
struct ProgramVersions {
  QString file;
  QString product;
};

// The program file in the program folder, under the name it has here.
QString ProgramFilePath();

// The file and product versions of the program file at the Windows path
// `winPath`; both "ｴﾗｰ" when it is missing or carries no version block.
// Throws plat::RunError when the block is there but cannot be read.
ProgramVersions ReadProgramVersions(const QString& winPath);
