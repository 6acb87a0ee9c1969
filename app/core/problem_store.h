#pragma once

#include <QString>

#include "app/core/problem_view.h"

namespace plat {
class CommonDialog;
}

// The problem file store: one open problem file (gProFileNo) and the record
// buffer gPro, moved to and from the main window's authoring boxes.

// Opens the file for random access (created empty when missing), resets the
// exercise run, reads the file's ID from record 1 and, unless the file has
// none or it equals gIndexID, asks for it. Gives -1 when opened, 0 when not
// (the question failed: every file is then closed; or the open failed, as
// for a file of more records than a 16-bit count holds: the failure is shown).
qint16 OpenProblemFile(ProblemView& view, const QString& path);

// Shows record n in the authoring boxes (a record beyond the end shows an
// empty problem).
void LoadProblem(ProblemView& view, qint16 n);

// Writes the authoring boxes as record n, growing the file when needed.
void SaveProblem(ProblemView& view, qint16 n);

// Reads record n of the open problem file into gPro; a record beyond the
// end leaves gPro as it is.
void ReadProblemRecord(qint16 n);

// Sets gPro to the cleared record, keeping its FileID.
void ClearProblem();

// Asks, then removes record gProNo from gProPath and opens the file again.
// The new content is written beside the file and renamed over it, so a cut
// run or a failure leaves either the old or the new file whole. Refused when
// another copy replaced the file since it was opened here.
void DeleteProblem(ProblemView& view);

// The problem file (mode 1) or picture (mode 3) chosen in `dialog`, as a
// name relative to the program folder; after a cancel, the relative form of
// the dialog's file name (always empty in mode 3).
QString ChooseFile(plat::CommonDialog& dialog, qint16 mode, const QString& extension);
