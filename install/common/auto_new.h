#pragma once

#include <memory>

// A program-wide object reference that makes its object the first time it is
// used and lets it go on reset(), the way the install programs hold their
// project and their uninstall log.
template <typename T>
class AutoNew {
 public:
  T& get() {
    if (!object_) object_ = std::make_unique<T>();
    return *object_;
  }
  T* operator->() { return &get(); }
  T& operator*() { return get(); }

  bool exists() const { return object_ != nullptr; }
  void reset() { object_.reset(); }

 private:
  std::unique_ptr<T> object_;
};
