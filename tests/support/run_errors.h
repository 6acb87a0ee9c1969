#pragma once

#include <QString>
#include <optional>
#include <utility>

#include "platform/error/run_error.h"

namespace testing_support {

// The run-time error `action` throws; none when it succeeds.
template <typename Action>
std::optional<plat::RunError> RunErrorOf(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const plat::RunError& e) {
    return e;
  }
  return std::nullopt;
}

// The run-time number `action` throws, 0 when it succeeds.
template <typename Action>
int ErrorOf(Action&& action) {
  const auto error = RunErrorOf(std::forward<Action>(action));
  return error ? error->number() : 0;
}

// The description of the run-time error `action` throws, empty when it succeeds.
template <typename Action>
QString FailureOf(Action&& action) {
  const auto error = RunErrorOf(std::forward<Action>(action));
  return error ? error->description() : QString();
}

}  // namespace testing_support
