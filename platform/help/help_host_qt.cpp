/*
 * Shows a help file in a single reused viewer window. The path is resolved and the file parsed
 * before the viewer is touched, so a failure leaves an open viewer with what it already shows.
 */
#include "platform/help/help_host_qt.h"

#include <QFileInfo>

#include "platform/files/win_path.h"
#include "platform/help/help_file.h"
#include "platform/help/help_viewer.h"
#include "platform/ui/ui_host.h"

namespace plat {
namespace {
const QString kBoxTitle = QStringLiteral("hakuro ヘルプ");
}

// Defined here, where HelpViewer is a complete type, as the unique_ptr member needs that to delete
// it.
QtHelpHost::QtHelpHost() = default;
QtHelpHost::~QtHelpHost() = default;

void QtHelpHost::showHelp(QWidget* owner, const QString& helpFile, HelpCommand command,
                          const QString& keyword) {
  const QString hostPath = ToHostPath(helpFile);
  // An empty host path means the drive has no mapping.
  if (hostPath.isEmpty() || !QFileInfo(hostPath).isFile()) {
    MsgBox(QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(helpFile), vbExclamation,
           kBoxTitle);
    return;
  }
  HelpFile file = HelpFile::Load(hostPath);
  if (!file.ok()) {
    MsgBox(QStringLiteral("ヘルプファイル %1 を読めません。\n%2").arg(helpFile, file.error()),
           vbExclamation, kBoxTitle);
    return;
  }
  // The viewer stands alone, as the help program did, so it neither stays
  // above nor closes with the window that asked.
  if (viewer_ == nullptr) viewer_ = std::make_unique<HelpViewer>();
  viewer_->setHelpFile(std::move(file));
  if (command == HelpCommand::kPartialKey) {
    viewer_->showKeywordPage(keyword);
  } else {
    viewer_->showContents();
  }
  // An already visible window may lie behind others, so show() alone would not bring it forward.
  viewer_->show();
  viewer_->raise();
  viewer_->activateWindow();
}

}  // namespace plat
