/*
 * Logs a warning that a port is empty, at most once per world for each marker.
 */
#include "platform/engine/Port.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

namespace platform::detail {

void NoteEmptyPort(std::atomic<uint64_t>& warnedWorld, const char* port, const char* module, const char* whileEmpty) {
    const uint64_t world = Engine::WorldsStarted();
    // The exchange stores this world and returns the previous one in a single step, so just one of
    // several concurrent callers logs.
    if (warnedWorld.exchange(world, std::memory_order_relaxed) == world) return;
    Log::Warning(std::string("[") + port + "] Nothing fills this port: " + module + " is not installed in this program; " +
                 whileEmpty + ".");
}

}  // namespace platform::detail
