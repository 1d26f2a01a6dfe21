// Restoring snapshots: the "Present" snapshot, the branches, the game clock and the save, and the
// restores that must change nothing.
#include <gtest/gtest.h>

#include "core/save/SaveController.h"
#include "core/time/NTimeManager.h"
#include "platform/device/NativeDialogs.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/snapshots/SnapshotTesting.h"

using namespace platform;
using Brackenfold::TimeManager::NTimeManager;
using Brackenfold::VuvodFramework::SaveManager;
using platform::device::NativeDialogs;
using VuvodFramework::Cheats::CheatsManager;
using VuvodFramework::Cheats::SnapshotSystem;
using VuvodFramework::Cheats::TypeSH;

namespace {

const char* const kRestoreKeys[] = {"SnapShotOriginal", "SnapShotRestores", "SnapShotDateTime", "SnapShotRealTime"};

// The starting point of the tests: the snapshots linked in the order a, b, c, the game at level 3
// and the automatic snapshots running, so that a test can tell what a restore has changed.
struct SnapshotRestore : snapshottest::StoreFixture {
    CheatsManager* cheats = nullptr;
    Ptr a, b, c;  // three snapshots of branch 0, a minute apart, of levels 1, 2 and 3

    SnapshotRestore() {
        world.AddAsset("BuildSettings", R"({"scenes": ["Scenes/SnapshotRestoreFirst"]})");
        world.AddAsset("Scenes/SnapshotRestoreFirst", R"({"type": "Scene", "objects": [{"name": "FirstSceneObject"}]})");
        cheats = GameObject::Create("Cheats")->AddComponent<CheatsManager>();
        a = Make(1);
        world.clock().Advance(TimeSpan::FromMinutes(1));
        b = Make(2);
        world.clock().Advance(TimeSpan::FromMinutes(1));
        c = Make(3);
        SaveManager::Deserialize();  // the game plays at level 3
        SnapshotSystem::StartAutoSnapshots(cheats);
    }
    static bool AnyRestoreKey() {
        for (const char* key : kRestoreKeys)
            if (Preferences::HasKey(key)) return true;
        return false;
    }
    // Steps the world twice before looking, to give a scene load started by the restore time to
    // finish; the same two steps give weight to the check that a failed restore loads nothing.
    bool FirstSceneLoaded() {
        world.Step(2);
        return GameObject::Find("FirstSceneObject") != nullptr;
    }
};

TEST_F(SnapshotRestore, TheFirstRestoreOfAMiddleSnapshotKeepsThePresentStartsABranchAndMovesTheClock) {
    world.clock().Advance(TimeSpan::FromHours(2));
    // b has the successor c, so going back to it has to start a new branch; c stays on branch 0.
    ASSERT_TRUE(cheats->RestoreSnapshot(b));
    ASSERT_EQ(All().size(), 4u);
    const Ptr present = All()[3];
    EXPECT_EQ(present->Name(), "Present");
    EXPECT_EQ(present->Type(), TypeSH::trigger);
    EXPECT_EQ(present->Branch(), 0);
    EXPECT_EQ(present->PrevFile(), c->Filename());
    // The "Present" is taken before b is applied: it holds level 3, which was being played, and
    // follows c, the newest of branch 0.
    EXPECT_EQ(present->GetJSON(), snapshottest::SaveWithLevel(3));
    EXPECT_EQ(Preferences::GetString("SnapShotOriginal"), present->Filename());
    EXPECT_EQ(Preferences::GetString("SnapShotRestores"), b->Filename());
    EXPECT_EQ(Preferences::GetInt("branchId"), 1);
    EXPECT_EQ(Preferences::GetInt("currBranchId"), 1);
    EXPECT_EQ(Level(), 2);
    EXPECT_FALSE(SnapshotSystem::AutoSnapshotsRunning());
    EXPECT_TRUE(FirstSceneLoaded());
    world.clock().Advance(TimeSpan::FromMinutes(10));
    // The game clock shows b's time plus the 10 minutes since the restore, while the device is 2
    // hours 11 minutes past b: 1 minute to c, the 2 hours and these 10 minutes.
    EXPECT_EQ(NTimeManager::CurrentTime(), b->Timestamp() + TimeSpan::FromMinutes(10));

    // The next snapshot starts branch 1 after the restored one, at the game clock's time.
    const Ptr next = Make(5);
    EXPECT_EQ(next->Branch(), 1);
    // The name is made of the branch and a number that runs on over the branches: a, b and c took
    // 0 to 2 and the "Present" 3, so this one gets 4.
    EXPECT_EQ(next->Name(), "Snapshot-1-4");
    EXPECT_EQ(next->PrevFile(), b->Filename());
    EXPECT_EQ(b->NextFile(), c->Filename()) << "branch 0 keeps its chain";
    EXPECT_EQ(next->Timestamp(), b->Timestamp() + TimeSpan::FromMinutes(10));
    const Ptr after = Make(6);
    EXPECT_EQ(after->PrevFile(), next->Filename());
    EXPECT_EQ(next->NextFile(), after->Filename());

    // Away, a snapshot without a successor: its branch becomes current, no branch starts; the clock
    // continues from its time.
    world.clock().Advance(TimeSpan::FromMinutes(1));
    ASSERT_TRUE(cheats->RestoreSnapshot(after));
    EXPECT_EQ(Preferences::GetInt("branchId"), 1);
    EXPECT_EQ(Preferences::GetInt("currBranchId"), 1);
    EXPECT_EQ(Preferences::GetString("SnapShotOriginal"), present->Filename());
    EXPECT_EQ(All().size(), 6u) << "one Present only";
    // The minute advanced before the restore does not count, and no time has passed since.
    EXPECT_EQ(NTimeManager::CurrentTime(), after->Timestamp());

    // Back to the present: the keys go, so does "Present", the clock is the device's and the level is 3.
    ASSERT_TRUE(cheats->RestoreSnapshot(Preferences::GetString("SnapShotOriginal")));
    EXPECT_FALSE(AnyRestoreKey());
    // The local pointer keeps the record alive once the store has dropped it, so its file name can
    // still be asked for.
    EXPECT_EQ(std::find(All().begin(), All().end(), present), All().end());
    EXPECT_FALSE(HasFile(present->Filename()));
    EXPECT_EQ(Preferences::GetInt("currBranchId"), 0);
    EXPECT_EQ(NTimeManager::CurrentTime(), DateTime::Now());
    EXPECT_EQ(Level(), 3);
}

TEST_F(SnapshotRestore, AtTheFirstRestoreTheLastOfItsBranchGetsThePresentAsSuccessorAndABranchStarts) {
    // c has no successor at first, yet the "Present" made by this restore is linked behind it, and
    // with a successor c is a snapshot that starts a branch. Away, no further "Present" is made,
    // which is why restoring `after` in the test above started none.
    ASSERT_TRUE(cheats->RestoreSnapshot(c));
    EXPECT_EQ(c->NextFile(), All().back()->Filename());
    EXPECT_EQ(Preferences::GetInt("currBranchId"), 1);
}

TEST_F(SnapshotRestore, ThePresentHoldsThePlayNotYetWrittenAndAPendingWriteNeverLandsTheOldStateOverTheRestoredOne) {
    SaveManager::SetPersistentVariable("System:Level", 7);
    ASSERT_TRUE(Brackenfold::VuvodFramework::SaveController::SaveTimerPending());
    ASSERT_TRUE(cheats->RestoreSnapshot(a));
    EXPECT_EQ(All().back()->GetJSON(), snapshottest::SaveWithLevel(7)) << "the pending save was written first";
    // Lets a write that is still waiting run now: had the restore left one behind, level 7 would
    // come back over level 1.
    RunSaveTimer();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Preferences::GetString("CollectionN"), snapshottest::SaveWithLevel(1));

    // A downloaded snapshot applied on its own does not write the save first: a change still waiting for
    // its write does not come back over the applied save either.
    SaveManager::SetPersistentVariable("System:Level", 8);
    ASSERT_TRUE(SnapshotSystem::ApplySnap(snapshottest::SaveWithLevel(4)));
    RunSaveTimer();
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Preferences::GetString("CollectionN"), snapshottest::SaveWithLevel(4));
    EXPECT_TRUE(FirstSceneLoaded());
}

TEST_F(SnapshotRestore, AMissingFileOrATextThatIsNoSaveChangesNoKeyAndNoSave) {
    testkit::LogCapture log;
    // Missing: the record is dropped, the automatic snapshots go on.
    device::PersistentData::DeleteFile(dir.File("SnapShots/" + b->Filename() + ".txt"));
    EXPECT_FALSE(cheats->RestoreSnapshot(b));
    EXPECT_EQ(All().size(), 2u);
    EXPECT_EQ(a->NextFile(), c->Filename());
    // A successful restore stops the automatic snapshots, so a failed one must not have got that
    // far.
    EXPECT_TRUE(SnapshotSystem::AutoSnapshotsRunning());
    EXPECT_FALSE(NativeDialogs::Toasts().empty());

    // Not a save.
    dir.Write("SnapShots/" + a->Filename() + ".txt", "{\"not\": \"a save\"}");
    // The text is valid JSON but no save. Its file is there, so the record of a stays, unlike that
    // of b, and two remain.
    EXPECT_FALSE(cheats->RestoreSnapshot(a));
    EXPECT_EQ(All().size(), 2u);
    EXPECT_EQ(NativeDialogs::Toasts().size(), 2u);
    EXPECT_TRUE(log.ContainsSubstring("could not be restored"));

    EXPECT_FALSE(AnyRestoreKey());
    EXPECT_EQ(Preferences::GetInt("branchId"), 0);
    EXPECT_EQ(Preferences::GetInt("currBranchId"), 0);
    EXPECT_EQ(Preferences::GetString("CollectionN"), snapshottest::SaveWithLevel(3));
    EXPECT_EQ(Level(), 3);
    EXPECT_FALSE(FirstSceneLoaded());
}

TEST_F(SnapshotRestore, AClosedStoreRestoresNothingAndSaysHowToOpenIt) {
    // Closes the store after the snapshots were made; the fixture still holds a, so a record can
    // be passed to a store that no longer knows it.
    SnapshotSystem::ResetStatics();
    testkit::LogCapture log;
    EXPECT_FALSE(cheats->RestoreSnapshot(a));
    ASSERT_EQ(NativeDialogs::Toasts().size(), 1u);
    EXPECT_EQ(NativeDialogs::Toasts()[0].text, "Usa \xC3\xB1RegisterOwl y \xC3\xB1GroveLamps para acceder a las snapshots");
    // By record the refusal is a toast, by file name it is a log line.
    EXPECT_FALSE(cheats->RestoreSnapshot(a->Filename()));
    EXPECT_TRUE(log.Contains("Snapshot database not initialized"));
    EXPECT_FALSE(AnyRestoreKey());
}

}  // namespace
