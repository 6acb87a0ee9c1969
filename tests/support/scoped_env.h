#pragma once

#include <QByteArray>
#include <optional>

namespace testing_support {

// Sets environment variable `name` to `value` while it lives (none: unsets
// it), then puts it back as it was, set or not.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<QByteArray> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> previous_;
};

}  // namespace testing_support
