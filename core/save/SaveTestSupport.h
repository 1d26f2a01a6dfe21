#pragma once
// Shared by the save tests: a definitions asset with one variable of every tag and a world to run it in.
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveManager.h"
#include "platform/engine/Preferences.h"
#include "platform/system/MainThread.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace savetest {

inline constexpr const char* kCoins = "0a1b2c3d-0000-4000-8000-000000000001";     // Int, default 7
inline constexpr const char* kSpeed = "0a1b2c3d-0000-4000-8000-000000000002";     // Float, default 1.5
inline constexpr const char* kName = "0a1b2c3d-0000-4000-8000-000000000003";      // String, default "Bob"
inline constexpr const char* kMuted = "0a1b2c3d-0000-4000-8000-000000000004";     // Bool, default False
inline constexpr const char* kLogin = "0a1b2c3d-0000-4000-8000-000000000005";     // DateTime
inline constexpr const char* kMoney = "0a1b2c3d-0000-4000-8000-000000000006";     // Double, default 0
inline constexpr const char* kProfile = "0a1b2c3d-0000-4000-8000-000000000007";   // Null, empty default
inline constexpr const char* kUpper = "0A1B2C3D-0000-4000-8000-0000000000AA";     // Int, authored upper case
inline constexpr const char* kEditor = "0a1b2c3d-0000-4000-8000-000000000010";    // Int, owner SaveManagerGUI
inline constexpr const char* kOrphan = "0a1b2c3d-0000-4000-8000-000000000011";    // Int, in no collection

inline std::string DefinitionsJson() {
    auto def = [](const char* id, const char* name, const char* coll, int type, const char* value, int owner = 2) {
        return std::string("{\"idVariable\":\"") + id + "\",\"nameVariable\":\"" + name + "\",\"nameCollection\":\"" + coll +
               "\",\"owner\":" + std::to_string(owner) + ",\"idType\":" + std::to_string(type) + ",\"defaultValue\":\"" + value + "\"}";
    };
    return std::string("{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[") +
           "{\"nameCollection\":\"Economy\"},{\"nameCollection\":\"Editor\"},{\"nameCollection\":\"Empty\"}]},\"Variables\":[" +
           def(kCoins, "Coins", "Economy", 0, "7") + "," + def(kSpeed, "Speed", "Economy", 1, "1.5") + "," +
           def(kName, "Name", "Economy", 2, "Bob") + "," + def(kMuted, "Muted", "Economy", 3, "False") + "," +
           def(kLogin, "Login", "Economy", 4, "2024-03-05 14:07:09.1234567") + "," + def(kMoney, "Money", "Economy", 5, "0") + "," +
           def(kProfile, "Profile", "Economy", 99, "") + "," + def(kUpper, "Upper", "Economy", 0, "3") + "," +
           def(kEditor, "Tool", "Editor", 0, "0", 1) + "," + def(kOrphan, "Orphan", "Gone", 0, "5") + "]}";
}

inline platform::Guid G(const char* text) { return *platform::Guid::TryParse(text); }

// A fresh world with the test definitions; the save manager starts uninitialized.
struct SaveFixture : ::testing::Test {
    platform::testkit::World world;
    SaveFixture() { world.AddAsset("SaveManager/CollectionsNew", DefinitionsJson()); }

    std::string Stored() { return platform::Preferences::GetString("CollectionN", "<none>"); }
    // Lets the debounce timer run out and the main thread take the write.
    void RunTimer(int ms) {
        world.timers().Advance(platform::TimeSpan::FromMilliseconds(ms));
        platform::MainThread::Drain();
    }
};

}  // namespace savetest
