/*
 * Turns a dialog's properties into a request to the installed host and stores a chosen path back
 * in the dialog. Opening and saving share one path and differ only in the kind they pass, while
 * the printer setup asks the host directly. The fake host takes over the global host pointer and
 * restores the previous one when destroyed, so nested fakes must end in reverse order.
 */
#include "platform/ui/common_dialog.h"

#include "platform/files/win_path.h"

namespace plat {
namespace {

FileDialogHost* g_host = nullptr;

bool ChooseFile(CommonDialog& dialog, FileDialogHost::Kind kind) {
  FileDialogHost* host = CurrentFileDialogHost();
  if (host == nullptr) return false;  // nobody to ask: as if cancelled
  const QString chosen =
      host->chooseFile({kind, dialog.DialogTitle, dialog.Filter, dialog.InitDir, dialog.FileName});
  // Leaving before the assignment keeps the earlier FileName after a cancel.
  if (chosen.isEmpty()) return false;
  dialog.FileName = NormalizeWinPath(chosen);
  return true;
}

}  // namespace

bool CommonDialog::ShowOpen() { return ChooseFile(*this, FileDialogHost::Kind::kOpen); }

bool CommonDialog::ShowSave() { return ChooseFile(*this, FileDialogHost::Kind::kSave); }

bool CommonDialog::ShowPrinter() {
  FileDialogHost* host = CurrentFileDialogHost();
  return host != nullptr && host->choosePrinter();
}

void SetFileDialogHost(FileDialogHost* host) { g_host = host; }

FileDialogHost* CurrentFileDialogHost() { return g_host; }

FakeFileDialogHost::FakeFileDialogHost() : previous_(CurrentFileDialogHost()) {
  SetFileDialogHost(this);
}

FakeFileDialogHost::~FakeFileDialogHost() { SetFileDialogHost(previous_); }

QString FakeFileDialogHost::chooseFile(const Request& request) {
  // Recorded before the queue is looked at, so a request answered by a cancel is kept too.
  requests_.push_back(request);
  if (names_.empty()) return QString();
  QString name = names_.front();
  names_.erase(names_.begin());
  return name;
}

bool FakeFileDialogHost::choosePrinter() {
  ++printerRequests_;
  if (printers_.empty()) return false;
  const bool chosen = printers_.front();
  printers_.erase(printers_.begin());
  return chosen;
}

}  // namespace plat
