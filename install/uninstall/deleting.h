#pragma once

#include <QString>
#include <functional>
#include <vector>

// Deleting several files where one that cannot go (read-only, in use) keeps
// no other from going: each failure is noted with its path and reported at
// the end, all together.

struct DeleteFailure {
  QString Path;
  QString Reason;  // the failure's own description
};

// Runs `remove`; a failure is added to `failures` under `path` instead of
// going to the caller.
void DeleteOrNote(const QString& path, const std::function<void()>& remove,
                  std::vector<DeleteFailure>& failures);

// The files not deleted are named in the message up to this many, the rest counted.
inline constexpr std::size_t kListedFailures = 10;

// "次のﾌｧｲﾙを削除できませんでした：", one line per failure, then `closing`
// when it is not empty.
QString FailureMessage(const std::vector<DeleteFailure>& failures, const QString& closing);

// Shows that message with the critical icon and an OK button, titled "ｴﾗｰ".
void ShowFailures(const std::vector<DeleteFailure>& failures, const QString& closing);
