#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/device/PersistentData.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Log.h"

namespace fuzz {

platform::testkit::World& Quiet() {
    // Made on first use and kept for the run: the harness's inputs leave nothing of theirs behind it.
    static platform::testkit::World* world = [] {
        platform::Log::SetConsoleEnabled(false);
        platform::net::HttpClient::SetLoopbackOnly(true);
        auto* w = new platform::testkit::World(NH_FUZZ_CONTENT_DIR);
        platform::device::PersistentData::SetPath((std::filesystem::temp_directory_path() / "nh-fuzz-data").string());
        return w;
    }();
    return *world;
}

}  // namespace fuzz
