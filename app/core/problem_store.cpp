#include "app/core/problem_store.h"

#include <limits>

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/text/cp932.h"
#include "platform/text/numbers.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/ui_host.h"

namespace {

void ShowFailure(const std::exception& e) {
  plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, msg::kMakerTitle);
}

qint16 AskForId() {
  const QString answer =
      plat::InputBox(QStringLiteral("この問題ファイルを開くにはＩＤ番号が必要です。") + gCrLf +
                         QStringLiteral("ＩＤ番号を入力して下さい"),
                     QStringLiteral("ＩＤ番号の入力"), QString());
  if (answer.trimmed() == gProID) return -1;
  plat::MsgBox(QStringLiteral("問題ファイルを開けません！"), plat::vbCritical, msg::kMakerTitle);
  plat::CloseAllFiles();
  return 0;
}

}  // namespace

qint16 OpenProblemFile(ProblemView& view, const QString& path) {
  gStudying = 0;
  gQuestionOn = 0;
  gDrawPos = 1;
  gQuestionCount = 0;
  view.stopRun();
  try {
    gProFileNo = plat::FreeFile();
    plat::OpenRandom(gProFileNo, path, kProblemRecordSize);
    // Counts are 16-bit: a file of more records is refused here, so that
    // nothing is ever rewritten from a count cut to fit.
    const qint32 count = plat::RecordCount(gProFileNo);
    if (count > std::numeric_limits<qint16>::max()) throw plat::RunError(plat::err::kOverflow);
    gProCount = static_cast<qint16>(count);
    gProFileLen = static_cast<qint32>(plat::FileLength(gProFileNo));
    gPro.FileID = QString(problem_field::kFileIDLen, u' ');
    ReadProblemRecord(1);
    gProID = gPro.FileID.trimmed();
  } catch (const std::exception& e) {
    // The file stays closed: nothing refers to it once the open failed.
    plat::CloseFile(gProFileNo);
    ShowFailure(e);
    return 0;
  }
  if (gProID.isEmpty() || gProFileLen == 0) return -1;
  if (gProID == gIndexID) return -1;
  return AskForId();
}

void ReadProblemRecord(qint16 n) {
  const QByteArray bytes = plat::GetRecord(gProFileNo, n);
  if (!bytes.isEmpty()) gPro = DecodeProblemRecord(bytes);
}

void ClearProblem() { gPro = ClearedProblemRecord(gPro.FileID); }

void LoadProblem(ProblemView& view, qint16 n) {
  try {
    ClearProblem();
    ReadProblemRecord(n);
    gAnsCount = gPro.AnsNum;
    for (int i = 0; i < kProblemLines; ++i) {
      QString line = gPro.ProLine[i];
      while (line.endsWith(u' ')) line.chop(1);
      view.setQuestionLine(i, line);
    }
    for (int i = 0; i < kProblemAnswers; ++i) {
      view.setAnswerText(
          i, gPro.ProAns[i] == 0 ? QString() : plat::ShortestSingleText(gPro.ProAns[i]));
    }
    view.setValueLabel(0, QString::number(gProNo));
    view.setValueLabel(1, QString::number(gPro.PicFlag));
    view.setValueLabel(2, QString::number(gPro.AnsNum));
    view.setFileIdText(gProID);
    gProChanged = 0;
  } catch (const std::exception& e) {
    ShowFailure(e);
  }
}

void SaveProblem(ProblemView& view, qint16 n) {
  try {
    std::array<float, kProblemAnswers> answers{};
    qint16 count = 0;
    for (int i = 0; i < kProblemAnswers; ++i) {
      const QString text = view.answerText(i);
      if (text.isEmpty()) continue;
      answers[i] = plat::ConvertSingle(text);
      ++count;
    }
    ProblemRecord record = gPro;
    record.FileID = view.fileIdText().trimmed();
    record.ProNo = gProNo;
    record.AnsNum = count;
    for (int i = 0; i < kProblemLines; ++i) record.ProLine[i] = view.questionLine(i);
    record.ProAns = answers;
    record.PicFlag = record.PicFile.trimmed().isEmpty() ? 0 : 1;
    plat::PutRecord(gProFileNo, n, EncodeProblemRecord(record));
    gPro = record;
    gAnsCount = count;
    if (n > gProCount) gProCount = n;
    gProChanged = 0;
    view.setValueLabel(1, QString::number(gPro.PicFlag));
    view.setValueLabel(2, QString::number(gPro.AnsNum));
  } catch (const std::exception& e) {
    ShowFailure(e);
  }
}

void DeleteProblem(ProblemView& view) {
  if (plat::MsgBox(QStringLiteral("画面の問題を削除します。よろしいですか？"),
                   plat::vbYesNo | plat::vbQuestion, msg::kMakerTitle) != plat::vbYes) {
    return;
  }
  if (gProNo > gProCount) return;  // a new problem that was never saved
  try {
    // Another copy may have replaced the file since it was opened here:
    // what this copy holds is then no longer the stored file.
    plat::CheckNotReplaced(gProFileNo);
    // The kept records, read in one pass: those before gProNo and those after
    // it, each whole (a short last record is filled with zero bytes).
    const int size = kProblemRecordSize;
    QByteArray all = plat::GetRecords(gProFileNo, 1, gProCount);
    all.append(qsizetype(gProCount) * size - all.size(), '\0');
    all.remove(qsizetype(gProNo - 1) * size, size);
    plat::CloseAllFiles();
    plat::WriteWholeFile(gProPath, all);
    --gProCount;
  } catch (const std::exception& e) {
    // The file on disk is still the old one, with every record.
    ShowFailure(e);
    plat::CloseAllFiles();
  }
  gProFileOpen = OpenProblemFile(view, gProPath);
}

QString ChooseFile(plat::CommonDialog& dialog, qint16 mode, const QString& extension) {
  const qsizetype appDirLength = gAppDir.size();
  const QString pattern = QStringLiteral("*.") + extension;
  if (mode == 1) {
    dialog.Filter = QStringLiteral("問題ﾌｧｲﾙ (%1)|%1").arg(pattern);
    dialog.InitDir = gAppDir;
    dialog.ShowOpen();
  } else if (mode == 3) {
    dialog.Filter = QStringLiteral("画像ﾌｧｲﾙ (%1)|%1").arg(pattern);
    dialog.DialogTitle = QStringLiteral("画像ファイルの選択");
    dialog.InitDir = gAppDir;
    dialog.FileName.clear();
    dialog.ShowOpen();
  }
  // Names below the program folder become relative; a file elsewhere keeps
  // its full path, since cutting it would name nothing.
  if (!dialog.FileName.startsWith(gAppDir, Qt::CaseInsensitive)) return dialog.FileName;
  return dialog.FileName.mid(appDirLength);
}
