#pragma once

#include <functional>
#include <optional>

#include "platform/registry/registry.h"
#include "platform/registry/registry_tree.h"

// The registry's file (see registry.h). Not part of the platform interface.
namespace plat::registry {

// The stored registry, or nullopt when the file cannot be read or parsed.
std::optional<Tree> Load();

// Reads the stored registry under the exclusive lock and runs `change` on
// it; when `change` sets *changed, the tree is written back before the lock
// is released. Gives the result of `change`, or kStorageFailed.
RegStatus Update(const std::function<RegStatus(Tree& tree, bool* changed)>& change);

}  // namespace plat::registry
