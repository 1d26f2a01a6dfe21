#pragma once
// Shared by the fuzz harnesses: one quiet world for the whole run over the repository's content, with
// in-memory preferences, fake clocks, a manual timer scheduler and no network beyond loopback.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/testing/World.h"

namespace fuzz {

// Every module's install, as in the game (ports, world resets, frame services); once, before the first
// input of every harness.
void Install();
// Installs, then makes the world on first use.
platform::testkit::World& Quiet();

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
