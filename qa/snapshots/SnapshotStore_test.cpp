// The snapshot store over a temporary data folder: records and their links, the limit, the database file,
// the automatic snapshots and the import folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/JsonGlue.h"
#include "platform/testing/LogCapture.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/snapshots/SnapshotTesting.h"

using namespace platform;
using platform::device::PersistentData;
using VuvodFramework::Cheats::SnapShotDB;
using VuvodFramework::Cheats::SnapshotSystem;
using VuvodFramework::Cheats::TypeSH;

namespace {

// The fixture's clock stands still between calls, so snapshots made with Make share one time; a
// second in between gives each its own time and file name.
struct SnapshotStore : snapshottest::StoreFixture {
    Ptr MakeLater(int level) {
        world.clock().Advance(TimeSpan::FromSeconds(1));
        return Make(level);
    }
};

TEST_F(SnapshotStore, ALocalSnapshotIsNamedAndFiledByItsClockTimeAndHoldsTheWrittenSave) {
    Ptr first = Make(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), "Snapshot-0-0");
    EXPECT_EQ(first->Filename(), "Snapshot_2026-12-25T09-05-38.1234567");
    EXPECT_EQ(dir.Read("SnapShots/Snapshot_2026-12-25T09-05-38.1234567.txt"), snapshottest::SaveWithLevel(3));
    EXPECT_EQ(first->GetJSON(), snapshottest::SaveWithLevel(3));
    // A tick is 100 nanoseconds, so 1234567 ticks are the .1234567 seconds of the file name.
    EXPECT_EQ(first->Timestamp(), DateTime(2026, 12, 25, 9, 5, 38).AddTicks(1234567));
    EXPECT_EQ(first->OS(), "Android");
    EXPECT_EQ(first->IDServer(), -1);
    EXPECT_FALSE(first->Important());
    EXPECT_EQ(first->Type(), TypeSH::demand);
    // The stored number is the next one to give out: after "Snapshot-0-0" it is 1.
    EXPECT_EQ(Preferences::GetInt("lastSnapshotID"), 1);
    EXPECT_EQ(MakeLater(4)->Name(), "Snapshot-0-1");
}

TEST_F(SnapshotStore, TwoSnapshotsOfOneClockTimeGetTheirOwnFilesAndRemovingOneKeepsTheOther) {
    Ptr a = Make(1), b = Make(2), c = Make(3);
    EXPECT_EQ(a->Filename(), "Snapshot_2026-12-25T09-05-38.1234567");
    EXPECT_EQ(b->Filename(), "Snapshot_2026-12-25T09-05-38.1234567-1");
    EXPECT_EQ(c->Filename(), "Snapshot_2026-12-25T09-05-38.1234567-2");
    EXPECT_EQ(a->NextFile(), b->Filename());
    EXPECT_EQ(b->PrevFile(), a->Filename());
    SnapshotSystem::RemoveSnapshot(a);
    EXPECT_FALSE(HasFile(a->Filename()));
    EXPECT_EQ(b->GetJSON(), snapshottest::SaveWithLevel(2));
    EXPECT_EQ(c->GetJSON(), snapshottest::SaveWithLevel(3));
    // A file left in the folder by no record is not written over either.
    dir.Write("SnapShots/Snapshot_2026-12-25T09-05-38.1234567.txt", "kept");
    Ptr d = Make(4);
    // The plain name is taken by the file on disk, -1 and -2 by records, so -3 is the first free
    // one.
    EXPECT_EQ(d->Filename(), "Snapshot_2026-12-25T09-05-38.1234567-3");
    EXPECT_EQ(dir.Read("SnapShots/Snapshot_2026-12-25T09-05-38.1234567.txt"), "kept");
}

TEST_F(SnapshotStore, TheLimitEvictsTheFirstRootWithItsFileAndItsSuccessorBecomesARoot) {
    Preferences::SetInt("MasSnapShots", 2);
    // The third one goes over the limit of 2 and pushes out a, a root because nothing comes before
    // it. The record can still be read through this pointer.
    Ptr a = Make(1), b = MakeLater(2), c = MakeLater(3);
    ASSERT_EQ(All().size(), 2u);
    EXPECT_EQ(All()[0], b);
    EXPECT_EQ(All()[1], c);
    EXPECT_FALSE(HasFile(a->Filename()));
    EXPECT_TRUE(b->PrevFile().empty()) << "the second is a root now";
    EXPECT_EQ(b->NextFile(), c->Filename());
    EXPECT_EQ(c->PrevFile(), b->Filename());
    EXPECT_EQ(SnapshotSystem::GetSnapshotsCount(), 2);

    // Important snapshots count against nothing and are never evicted: with every root important the
    // store says so and grows.
    b->Important(true);
    // b no longer counts, so c is the only one counted, and d brings the count to two without
    // evicting.
    Ptr d = MakeLater(4);
    EXPECT_EQ(All().size(), 3u) << "one not important of two allowed: room left";
    testkit::LogCapture log;
    c->Important(true);
    d->Important(true);
    // The three new ones are not important: the third finds two counted, so something should go.
    // The only root is b, which is important, and the other two have predecessors, so nothing may
    // go and the store grows to six.
    Make(5);
    Make(6);
    Make(7);
    EXPECT_EQ(All().size(), 6u);
    EXPECT_TRUE(log.Contains("Nothing to delete!!(SNAPSHOTS exceed the indicated size: 2)"));
    EXPECT_TRUE(HasFile(b->Filename()));

    // A limit typed below 0 counts as 0: every new snapshot evicts the oldest root that may go.
    for (auto& s : All()) s->Important(false);
    Preferences::SetInt("MasSnapShots", -3);
    EXPECT_EQ(SnapshotSystem::MaxSnapShots(), 0);
    // Now b may go and is the first root. One new snapshot evicts one old one, even with the limit
    // at 0: 6 + 1 - 1 stays 6.
    Make(8);
    EXPECT_EQ(All().size(), 6u);
    EXPECT_FALSE(HasFile(b->Filename()));
}

TEST_F(SnapshotStore, RemovingJoinsTheNeighboursAndRemovingTheLastClearsItsPredecessorsLink) {
    Ptr a = Make(1), b = MakeLater(2), c = MakeLater(3);
    // Taking out the middle one must mend both directions of the chain.
    SnapshotSystem::RemoveSnapshot(b);
    EXPECT_EQ(a->NextFile(), c->Filename());
    EXPECT_EQ(c->PrevFile(), a->Filename());
    EXPECT_FALSE(HasFile(b->Filename()));
    SnapshotSystem::RemoveSnapshot(c);
    EXPECT_TRUE(a->NextFile().empty());
    ASSERT_EQ(All().size(), 1u);
    // A copy of a record, not the one held, removes the held record of that file.
    auto copy = std::make_shared<VuvodFramework::Cheats::SnapShot>(*a);
    // The held record is found by its file name, not by its pointer.
    SnapshotSystem::RemoveSnapshot(copy);
    EXPECT_TRUE(All().empty());
    SnapshotSystem::RemoveSnapshot(nullptr);
    // Removing a record writes the database as well, so the list on disk is empty without a SaveDB
    // call here.
    EXPECT_EQ(dir.Read("SHDB.txt"), R"({"snapShot":[]})");
}

TEST_F(SnapshotStore, TheDatabaseFileHoldsTheThirteenMembersInOrderAndReadsBack) {
    // The type of the automatic snapshots, written as 0 in the text below.
    Ptr a = Make(1, TypeSH::time);
    Ptr b = MakeLater(2);
    b->Important(true);
    b->Description("before the \"party\"");
    // A working field that must not reach the file.
    SnapshotSystem::SHDB->lastSnapshot = "working text";
    SnapshotSystem::SaveDB();
    const std::string text = dir.Read("SHDB.txt");
    // The timestamp counts ticks of 100 nanoseconds from the start of year 1: midnight of that day
    // is 639337536000000000, 09:05:38 adds 32738 seconds of 10000000 ticks, and the fraction adds
    // 1234567. "nextFile" is a second later and was filled in when b was made.
    const std::string first =
        R"({"idServer":-1,"branch":0,"timestamp":639337863381234567,"file":"Snapshot_2026-12-25T09-05-38.1234567","type":0,"author":"",)"
        R"("prevFile":"","nextFile":"Snapshot_2026-12-25T09-05-39.1234567","name":"Snapshot-0-0","description":"","important":false,)"
        R"("version":")" + a->Version() + R"(","os":"Android"})";
    // A backward search from position 0 can only match at the start, so this tests what the text
    // begins with.
    EXPECT_EQ(text.rfind(R"({"snapShot":[)" + first + ",", 0), 0u) << text;
    EXPECT_EQ(text.find("working text"), std::string::npos);

    std::string error;
    auto read = SnapShotDB::FromJson(text, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->snapShot.size(), 2u);
    EXPECT_EQ(read->snapShot[1]->Description(), "before the \"party\"");
    EXPECT_TRUE(read->snapShot[1]->Important());
    EXPECT_EQ(read->snapShot[1]->Timestamp(), b->Timestamp());
    // Writing what was read gives the same text, so no member is lost or changed on the way.
    EXPECT_EQ(read->ToJson(), text);
}

TEST_F(SnapshotStore, AnUnreadableDatabaseIsSetAsideBesideEarlierOnesAndTheStoreStartsEmpty) {
    // One text that is no JSON, and one that is but has a number where a file name belongs.
    for (const std::string bad : {"{not json", R"({"snapShot":[{"file":3}]})"}) {
        // Closes the store, so that opening it reads the text written next.
        SnapshotSystem::ResetStatics();
        dir.Write("SHDB.txt", bad);
        testkit::LogCapture log;
        SnapshotSystem::OpenStore();
        ASSERT_TRUE(SnapshotSystem::IsOpen());
        EXPECT_TRUE(All().empty());
        EXPECT_TRUE(log.ContainsSubstring("could not be read")) << bad;
        EXPECT_FALSE(PersistentData::FileExists(dir.File("SHDB.txt")));
    }
    // Numbered upwards, so the second bad text does not replace the first.
    EXPECT_EQ(dir.Read("SHDB_unreadable-1.txt"), "{not json");
    EXPECT_EQ(dir.Read("SHDB_unreadable-2.txt"), R"({"snapShot":[{"file":3}]})");
}

TEST(SnapshotStoreClosed, AClosedStoreCountsNothingListsNothingAndRemovesNothing) {
    // Sets up its own world and folder, as the fixture would bring an open store.
    testkit::World world;
    testkit::TempDir dir;
    PersistentData::SetPath(dir.path());
    testkit::LogCapture log;
    EXPECT_EQ(SnapshotSystem::GetSnapshotsCount(), 0);
    EXPECT_TRUE(SnapshotSystem::GetAllSnapShots().empty());
    SnapshotSystem::RemoveSnapshot(nullptr);
    EXPECT_TRUE(log.Contains("Snapshot database not initialized"));
    EXPECT_FALSE(SnapshotSystem::MakeSnapshot(TypeSH::demand));
    EXPECT_FALSE(PersistentData::DirectoryExists(dir.File("SnapShots")));
}

TEST_F(SnapshotStore, TheRoutineMakesOneAtOnceThenOnePerPeriodAndWaitsOutThirtySecondsWhileOff) {
    auto* owner = GameObject::Create("Cheats")->AddComponent<VuvodFramework::Cheats::CheatsManager>();
    Preferences::SetString("CollectionN", snapshottest::SaveWithLevel(1));
    SnapshotSystem::StartAutoSnapshots(owner);
    // While switched off the routine waits 30 seconds at a time, so waits end at 30, 60 and 90 and
    // the next one at 120.
    world.Advance(TimeSpan::FromSeconds(100));
    EXPECT_TRUE(All().empty()) << "period 0 makes none";

    // Switched on while the routine waits: the first comes when the current 30 s wait ends (at 120 s).
    SnapshotSystem::TimeToSnapshot(60);
    // Now at 119 seconds, just before that wait ends; the next two seconds carry the clock past
    // it.
    world.Advance(TimeSpan::FromSeconds(19));
    EXPECT_TRUE(All().empty());
    world.Advance(TimeSpan::FromSeconds(2));
    ASSERT_EQ(All().size(), 1u);
    EXPECT_EQ(All()[0]->Type(), TypeSH::time);
    world.Advance(TimeSpan::FromSeconds(59));
    EXPECT_EQ(All().size(), 1u);
    world.Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(All().size(), 2u);

    // Held while the menu's section is open; a new start makes one at once.
    SnapshotSystem::disableSnapShotsTimer = true;
    // Three periods of 60 seconds go by and none is made.
    world.Advance(TimeSpan::FromSeconds(180));
    EXPECT_EQ(All().size(), 2u);
    SnapshotSystem::disableSnapShotsTimer = false;
    SnapshotSystem::StartAutoSnapshots(owner);
    // Made by the start itself, before any time has passed.
    EXPECT_EQ(All().size(), 3u);
    SnapshotSystem::StopAutoSnapshots();
    world.Advance(TimeSpan::FromSeconds(180));
    EXPECT_EQ(All().size(), 3u);
    // A negative period counts as 0.
    SnapshotSystem::TimeToSnapshot(-60);
    EXPECT_EQ(SnapshotSystem::TimeToSnapshot(), 0);
}

TEST_F(SnapshotStore, TheImportFolderBecomesImportantBackupsAndIsEmptiedOnlyOfWhatWasRead) {
    dir.Write("SnapShotsToAdd/old save.txt", snapshottest::SaveWithLevel(9));
    SnapshotSystem::AnalizePublicSnapshotsFolder();
    ASSERT_EQ(All().size(), 1u);
    const Ptr s = All()[0];
    EXPECT_EQ(s->Name(), "old save.txt");
    EXPECT_EQ(s->Filename(), "old save.txt");
    EXPECT_EQ(s->Type(), TypeSH::backup);
    EXPECT_EQ(s->Author(), "manual backup");
    EXPECT_TRUE(s->Important());
    EXPECT_EQ(s->OS(), "???");
    EXPECT_EQ(s->Description().rfind("backup ", 0), 0u);
    EXPECT_EQ(s->GetJSON(), snapshottest::SaveWithLevel(9));
    EXPECT_EQ(dir.Read("SnapShots/old save.txt"), snapshottest::SaveWithLevel(9));
    // The source goes once its text is held in the store; the next test shows the case where it is
    // not.
    EXPECT_FALSE(PersistentData::FileExists(dir.File("SnapShotsToAdd/old save.txt")));
    EXPECT_NE(dir.Read("SHDB.txt").find("\"old save.txt\""), std::string::npos);
}

TEST_F(SnapshotStore, AnImportWhoseCopyCannotBeWrittenKeepsItsFile) {
    testkit::LogCapture log;
    dir.Write("SnapShotsToAdd/old save.txt", snapshottest::SaveWithLevel(9));
    // A folder of that name makes the write of the file fail.
    std::filesystem::create_directories(dir.File("SnapShots/old save.txt.txt"));  // where its save text would go
    SnapshotSystem::AnalizePublicSnapshotsFolder();
    EXPECT_TRUE(All().empty()) << "no record of a copy that is not there";
    EXPECT_EQ(dir.Read("SnapShotsToAdd/old save.txt"), snapshottest::SaveWithLevel(9)) << "kept for the next import";
    EXPECT_TRUE(log.ContainsSubstring("The snapshot \"old save.txt\" could not be imported"));

    std::filesystem::remove(dir.File("SnapShots/old save.txt.txt"));
    // With the folder gone the same file is imported, which shows that the failed try left it
    // usable.
    SnapshotSystem::AnalizePublicSnapshotsFolder();
    EXPECT_EQ(All().size(), 1u);
    EXPECT_FALSE(PersistentData::FileExists(dir.File("SnapShotsToAdd/old save.txt")));
}

}  // namespace
