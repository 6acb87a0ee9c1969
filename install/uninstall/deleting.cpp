/*
 * Collects the failures of single deletions and words them as one message. DeleteOrNote can be
 * called file after file on the same list, which ShowFailures then puts in a box.
 */
#include "install/uninstall/deleting.h"

#include <exception>

#include "platform/error/run_error.h"
#include "platform/ui/ui_host.h"

void DeleteOrNote(const QString& path, const std::function<void()>& remove,
                  std::vector<DeleteFailure>& failures) {
  // Only exceptions derived from std::exception are noted; others still reach the caller.
  try {
    remove();
  } catch (const std::exception& e) {
    failures.push_back({path, plat::ErrorTextOf(e)});
  }
}

QString FailureMessage(const std::vector<DeleteFailure>& failures, const QString& closing) {
  QString text = QStringLiteral("次のﾌｧｲﾙを削除できませんでした：");
  for (std::size_t i = 0; i < failures.size() && i < kListedFailures; ++i) {
    text +=
        u'\n' + failures[i].Path + QStringLiteral("（") + failures[i].Reason + QStringLiteral("）");
  }
  // With 13 failures, ten are listed and this line counts 3; with exactly ten it is left out.
  if (failures.size() > kListedFailures) {
    text += QStringLiteral("\nほかに %1 個").arg(failures.size() - kListedFailures);
  }
  if (!closing.isEmpty()) text += QStringLiteral("\n\n") + closing;
  return text;
}

void ShowFailures(const std::vector<DeleteFailure>& failures, const QString& closing) {
  plat::MsgBox(FailureMessage(failures, closing), plat::vbOKOnly | plat::vbCritical,
               QStringLiteral("ｴﾗｰ"));
}
