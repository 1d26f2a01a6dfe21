#pragma once
// Shared by the snapshot tests: a world over a temporary data folder with the store open.
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveManager.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Culture.h"
#include "platform/system/MainThread.h"
#include "platform/testing/World.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace snapshottest {

// System:Level of the repository's save definitions (Int, default 1).
inline constexpr const char* kLevel = "c405b288-45ff-45a4-8f0a-1d021278f953";

inline std::string SaveWithLevel(int level) {
    return R"([{"value":")" + std::to_string(level) + R"(","IdVariable":")" + kLevel + R"("}])";
}

struct StoreFixture : ::testing::Test {
    platform::testkit::World world;
    platform::testkit::TempDir dir;
    using SnapshotSystem = VuvodFramework::Cheats::SnapshotSystem;
    using TypeSH = VuvodFramework::Cheats::TypeSH;
    using Ptr = VuvodFramework::Cheats::SnapShot::Ptr;

    StoreFixture() {
        platform::device::PersistentData::SetPath(dir.path());
        platform::CultureInfo::SetCurrent(Brackenfold::VuvodFramework::SaveManager::Culture());
        world.clock().SetUtc(platform::DateTime(2026, 12, 25, 9, 5, 38).AddTicks(1234567));
        Brackenfold::VuvodFramework::SaveManager::Initialize();
        SnapshotSystem::OpenStore();
    }
    // A snapshot of a save holding this level, made as the game makes one.
    Ptr Make(int level, TypeSH type = TypeSH::demand) {
        platform::Preferences::SetString("CollectionN", SaveWithLevel(level));
        return SnapshotSystem::MakeSnapshot(type);
    }
    static int Level() { return Brackenfold::VuvodFramework::SaveManager::GetPersistentVariable<int>("System:Level", -1); }
    static std::vector<Ptr>& All() { return SnapshotSystem::GetAllSnapShots(); }
    bool HasFile(const std::string& file) const { return platform::device::PersistentData::FileExists(dir.File("SnapShots/" + file + ".txt")); }
    // Lets the save's debounce timer run out and the main thread take the write.
    void RunSaveTimer() {
        world.timers().Advance(platform::TimeSpan::FromMilliseconds(10000));
        platform::MainThread::Drain();
    }
};

}  // namespace snapshottest
