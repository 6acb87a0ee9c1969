#include "platform/ui/qt_file_dialog_host.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <algorithm>

#include "platform/files/win_path.h"
#include "platform/print/printer.h"
#include "platform/ui/file_filter.h"
#include "platform/ui/fonts.h"
#include "platform/ui/modal_scope.h"

namespace plat {
namespace {

using Kind = FileDialogHost::Kind;

// Open mode takes any typed name so that "b.pro" finds "B.PRO" (Qt's own
// check compares case); an absent file is refused here, as Windows does.
class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptOpen && !files.isEmpty() && !QFileInfo(files[0]).isDir() &&
        !FileExists(ToWinPath(files[0]))) {
      QMessageBox box(
          QMessageBox::Warning, windowTitle(),
          QFileInfo(files[0]).fileName() +
              QStringLiteral("\nファイルが見つかりません。\nファイル名を確認してください。"),
          QMessageBox::Ok, this);
      box.exec();
      return;
    }
    QFileDialog::accept();
  }
};

QString ShownName(const FileFilter& choice) {
  return choice.description.isEmpty() ? choice.patterns.join(u';') : choice.description;
}

// The Qt form of a choice. Its patterns stay out of sight
// (HideNameFilterDetails): the list shows the description as written.
QString QtNameFilter(const FileFilter& choice) {
  QStringList patterns;
  for (const QString& p : choice.patterns) patterns << HostWildcard(p);
  return ShownName(choice) + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// The folder part of a Windows path ("" for a bare name) and the name part.
QString WinFolderOf(const QString& winPath) {
  const qsizetype cut = std::max(winPath.lastIndexOf(u'\\'), winPath.lastIndexOf(u'/'));
  if (cut >= 0) return winPath.left(cut + 1);
  return winPath.size() >= 2 && winPath[1] == u':' ? winPath.left(2) : QString();
}

QString WinNameOf(const QString& winPath) { return winPath.mid(WinFolderOf(winPath).size()); }

QString StartFolder(const FileDialogHost::Request& request) {
  if (!request.initDir.isEmpty() && FolderExists(request.initDir)) {
    return ToHostPath(request.initDir);
  }
  const QString folder = WinFolderOf(request.fileName);
  if (!folder.isEmpty() && FolderExists(folder)) return ToHostPath(folder);
  return QDir::homePath();
}

void SetJapaneseCaptions(QFileDialog& dialog, Kind kind) {
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("ファイルの場所:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名(&N):"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類(&T):"));
  dialog.setLabelText(QFileDialog::Accept, kind == Kind::kOpen ? QStringLiteral("開く(&O)")
                                                               : QStringLiteral("保存(&S)"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("キャンセル"));
}

// Filters, matched whatever the case of a name, and in save mode the
// extension added to a name typed without one, following the chosen type.
void SetFilters(QFileDialog& dialog, const QString& filter, Kind kind) {
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  const std::vector<FileFilter> choices = ParseFilter(filter);
  if (choices.empty()) return;  // no filter: every file is listed
  QStringList qtFilters;
  QStringList shown;  // as the list shows them, and as filterSelected names them
  for (const FileFilter& c : choices) {
    qtFilters << QtNameFilter(c);
    shown << ShownName(c).simplified();
  }
  dialog.setNameFilters(qtFilters);
  dialog.selectNameFilter(qtFilters.front());
  if (kind != Kind::kSave) return;
  dialog.setDefaultSuffix(DefaultExtension(choices.front().patterns));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, choices, shown](const QString& chosen) {
                     const qsizetype i = shown.indexOf(chosen);
                     if (i >= 0) dialog.setDefaultSuffix(DefaultExtension(choices[i].patterns));
                   });
}

}  // namespace

QString QtFileDialogHost::chooseFile(const Request& request) {
  FileDialog dialog(QApplication::activeWindow());
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                    QFileDialog::DontConfirmOverwrite);
  dialog.setFont(DesignFont(kPGothic, 9));
  dialog.setWindowTitle(!request.title.isEmpty()      ? request.title
                        : request.kind == Kind::kOpen ? QStringLiteral("開く")
                                                      : QStringLiteral("名前を付けて保存"));
  dialog.setAcceptMode(request.kind == Kind::kOpen ? QFileDialog::AcceptOpen
                                                   : QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  SetJapaneseCaptions(dialog, request.kind);
  SetFilters(dialog, request.filter, request.kind);
  dialog.setDirectory(StartFolder(request));
  const QString name = WinNameOf(request.fileName);
  if (!name.isEmpty()) dialog.selectFile(name);

  ModalScope modal;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return ToWinPath(dialog.selectedFiles().front());
}

bool QtFileDialogHost::choosePrinter() {
  QPrintDialog dialog(&CurrentPrinter(), QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("印刷"));
  dialog.setFont(DesignFont(kPGothic, 9));
  ModalScope modal;
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace plat
