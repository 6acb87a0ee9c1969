/*
 * Sets or unsets an environment variable and restores its earlier state on destruction.
 */
#include "tests/support/scoped_env.h"

#include <QtGlobal>

namespace testing_support {
namespace {

void Put(const char* name, const std::optional<QByteArray>& value) {
  if (value) {
    qputenv(name, *value);
  } else {
    qunsetenv(name);
  }
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
  // Keeps a variable set to empty apart from an unset one.
  if (qEnvironmentVariableIsSet(name)) previous_ = qgetenv(name);
  Put(name, value);
}

ScopedEnv::~ScopedEnv() { Put(name_, previous_); }

}  // namespace testing_support
