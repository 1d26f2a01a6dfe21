#pragma once
#include <cstdint>

namespace platform::detail {

// How many times a parent changed or an object joined or left a tree anywhere: the order of the engine's
// walk over the objects may have moved. (A component added or replaced leaves the walk as it was.)
uint64_t& TreeChanges();

}  // namespace platform::detail
