// The cheat menu's snapshot section, built from its authored layout over a temporary data folder.
#include "qa/menu/SnapshotCheatsUISection.h"

#include <gtest/gtest.h>

#include "platform/device/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Resources.h"
#include "platform/net/HostPolicy.h"
#include "platform/net/LoopbackServer.h"
#include "qa/menu/CheatMenuTestSupport.h"
#include "qa/snapshots/SnapshotTesting.h"
#include "services/web/HttpRequestCore.h"

using namespace platform;
using platform::net::LoopbackServer;
using VuvodFramework::Cheats::CheatsController;
using VuvodFramework::Cheats::SnapshotCheatsUISection;
using VuvodFramework::Cheats::SnapshotSystem;
using VuvodFramework::Cheats::SnapshotUIElement;
using VuvodFramework::Cheats::TypeSH;

namespace {

// The menu of a tester's device (the open-cheats code counted) in its scene, with the snapshot section shown.
struct SnapshotSection : cheatmenu::MenuFixture {
    using Ptr = VuvodFramework::Cheats::SnapShot::Ptr;
    // Null until Show has found the section. Names, Row, Notice and NoticeShown all go through it,
    // so a test calls Show before any of them.
    SnapshotCheatsUISection* section = nullptr;

    // Culture, clock and stored code are set before LoadScene, so anything the scene reads while
    // it wakes finds them in place. The fixed start time keeps timestamps the same from run to
    // run.
    SnapshotSection() {
        CultureInfo::SetCurrent(Brackenfold::VuvodFramework::SaveManager::Culture());
        world.clock().SetUtc(DateTime(2026, 12, 25, 9, 5, 38));
        Preferences::SetString("CEMS", "{\"\xC3\xB1grovelamps\":1}");
        LoadScene();
    }
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void Show() {
        CheatsController* menu = Open();
        ASSERT_NE(menu, nullptr);
        for (size_t i = 0; i < menu->sections.size(); ++i)
            if (auto* s = dynamic_cast<SnapshotCheatsUISection*>(menu->sections[i].Get())) {
                // The dropdown takes the section's index in the menu's list; choosing it is what
                // brings the section on screen, as the checks after the loop confirm.
                menu->sectionsDropdown->SetValue(static_cast<int>(i));
                section = s;
            }
        ASSERT_NE(section, nullptr) << "the menu holds the snapshot section";
        ASSERT_TRUE(section->gameObject()->activeInHierarchy());
        ASSERT_TRUE(section->Warning);
    }
    static int Level() { return Brackenfold::VuvodFramework::SaveManager::GetPersistentVariable<int>("System:Level", -1); }
    // Takes the bare name that Filename() gives; folder and extension are added here.
    bool HasFile(const std::string& file) const { return device::PersistentData::FileExists(dir.File("SnapShots/" + file + ".txt")); }
    // Reads the titles from the row labels in list order, so a comparison covers filtering and
    // sorting at once.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& row : section->Rows()) out.push_back(row->title->text());
        return out;
    }
    // The first row with this title wins, so a test gives its snapshots distinct names.
    // ADD_FAILURE is used because FAIL cannot stand in a function that returns a value.
    SnapshotUIElement* Row(const std::string& name) const {
        for (const auto& row : section->Rows())
            if (row->title->text() == name) return row.Get();
        ADD_FAILURE() << "no row " << name;
        return nullptr;
    }
    // A missing button counts as not shown.
    static bool Shown(const Ref<Button>& b) { return b && b->gameObject()->activeSelf(); }
    // A snapshot of this level with this name and origin.
    Ptr Named(const std::string& name, int level, TypeSH type = TypeSH::demand) {
        // Each snapshot gets a second of its own, so timestamps differ and follow the order of the
        // calls.
        world.clock().Advance(TimeSpan::FromSeconds(1));
        // The level has to be stored before MakeSnapshot, which captures the save as it stands.
        // The last call therefore also leaves its level behind as the current save.
        Preferences::SetString("CollectionN", snapshottest::SaveWithLevel(level));
        Ptr s = SnapshotSystem::MakeSnapshot(type);
        s->Name(name);
        return s;
    }
    std::string Notice() const { return section->Warning->message->text(); }
    bool NoticeShown() const { return section->Warning->gameObject()->activeSelf(); }
    // Raises the click event itself, so a test can press a button without placing a pointer over
    // it.
    void Tap(const Ref<Button>& b) {
        ASSERT_TRUE(b);
        b->onClick().Invoke();
    }
};

TEST_F(SnapshotSection, OriginsImportanceAndTheCaseSensitiveNameFilterChooseTheRows) {
    Named("Morning", 1, TypeSH::time);
    Named("Present", 2, TypeSH::trigger);
    // Important as well as online, so this one record serves both the count below and the
    // important-only list.
    Named("Shared", 3, TypeSH::online)->Important(true);
    Named("Before party", 4, TypeSH::demand);
    Show();
    EXPECT_EQ(section->sortType, 31);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Morning", "Present", "Shared", "Before party"}));
    EXPECT_EQ(section->totalSnapshots->text(), "Snapshots: 3") << "the important one does not count";
    EXPECT_TRUE(SnapshotSystem::disableSnapShotsTimer);

    // The event toggle governs TypeSH::trigger, so only Present leaves; the other three keep their
    // order.
    section->eventToggle->SetIsOn(false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Morning", "Shared", "Before party"}));
    section->eventToggle->SetIsOn(true);
    EXPECT_EQ(Names().size(), 4u);
    // Importance narrows the list on top of the origins: all five are on again, yet one row
    // remains.
    section->important->SetIsOn(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Shared"}));
    section->important->SetIsOn(false);

    // Differs from the title Present only in the case of its first letter, and that is enough to
    // match nothing.
    section->filter->SetText("present");
    EXPECT_TRUE(Names().empty());
    section->filter->SetText("Pre");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Present"}));
    section->filter->SetText("");
    // Reversing puts the last one made first; the button's y scale of 1 goes with this order.
    Tap(section->sort);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Before party", "Shared", "Present", "Morning"}));
    EXPECT_EQ(section->sort->transform()->localScale().y, 1.0f);

    // Hiding the section lets the automatic snapshots run again; shown again, each control acts once.
    section->Disable();
    EXPECT_FALSE(SnapshotSystem::disableSnapShotsTimer);
    section->Enable();
    Tap(section->snapshotNow);
    // One tap takes four records to five. Had the listeners of the first showing stayed on, the
    // same tap would have made two and given six.
    EXPECT_EQ(SnapshotSystem::GetAllSnapShots().size(), 5u);
    EXPECT_EQ(section->totalSnapshots->text(), "Snapshots: 4");
}

TEST_F(SnapshotSection, TheButtonsFollowTheSelectionAndDeselectingOneOfTwoLeavesTheOtherCurrent) {
    Ptr a = Named("A", 1), b = Named("B", 2), c = Named("C", 3);
    // Any id other than -1 counts as being on the server, which is what hides the upload button
    // for B.
    b->IDServer(7);
    Show();
    EXPECT_TRUE(section->UploadButtons->activeSelf());
    EXPECT_FALSE(section->ElementButtons->activeSelf());

    Row("B")->OnClickOption();
    EXPECT_EQ(section->CurrentSnapshot(), b);
    EXPECT_TRUE(section->ElementButtons->activeSelf());
    EXPECT_TRUE(Shown(section->load));
    EXPECT_FALSE(Shown(section->upload)) << "already on the server";
    EXPECT_TRUE(Shown(section->copyToClipboard));

    // Tapping A opens its panel but leaves B selected, so two are now selected. Restore and upload
    // need exactly one; the difference can take two.
    Row("A")->OnClickOption();
    EXPECT_FALSE(Shown(section->load));
    EXPECT_FALSE(Shown(section->upload));
    EXPECT_TRUE(Shown(section->copyToClipboard));
    EXPECT_FALSE(section->CurrentSnapshot());
    // A difference has two sides, so a third selected snapshot takes the copy button away.
    Row("C")->OnClickOption();
    EXPECT_FALSE(Shown(section->copyToClipboard));

    // Switching the toggles reports to the section without a tap on the row. From B, A, C the
    // selection shrinks to A alone, which has no server id, so upload is offered again.
    Row("C")->selected->SetIsOn(false);
    Row("B")->selected->SetIsOn(false);
    EXPECT_EQ(section->CurrentSnapshot(), a);
    EXPECT_TRUE(Shown(section->load));
    EXPECT_TRUE(Shown(section->upload));
    Row("A")->OnClickOption();  // a second tap closes its panel
    EXPECT_TRUE(section->UploadButtons->activeSelf());
    EXPECT_FALSE(section->CurrentSnapshot());
}

TEST_F(SnapshotSection, TheDifferenceCopiedIsEmptyForEqualStatesAndExactForOneChange) {
    Ptr a = Named("A", 3), b = Named("B", 3), c = Named("C", 4);
    Show();
    Row("A")->OnClickOption();
    Row("B")->OnClickOption();
    Tap(section->copyToClipboard);
    // Both states hold level 3. An unchanged variable is left out altogether, so the array is
    // empty instead of listing Level with equal values.
    EXPECT_EQ(device::Clipboard::Text(), "[]");
    EXPECT_EQ(Notice(), "Copied to clipboard");
    EXPECT_EQ(section->Warning->yes->transform()->Children()[0]->gameObject()->GetComponent<TextGraphic>()->text(), "OK");

    // One snapshot against the save as stored now (level 4, as C).
    Row("B")->selected->SetIsOn(false);
    Preferences::SetString("CollectionN", snapshottest::SaveWithLevel(4));
    Tap(section->copyToClipboard);
    // With only A selected, the stored save is the second side: val1 is the snapshot's 3 and val2
    // the save's 4.
    EXPECT_EQ(device::Clipboard::Text(),
              R"([{"collection":"System","variables":[{"idVar":"c405b288-45ff-45a4-8f0a-1d021278f953","name":"Level","val1":"3","val2":"4",)"
              R"("overValue":null,"included":true}],"GroupIncluded":true}])");
}

TEST_F(SnapshotSection, SelectingThenFilteringThenDeletingRemovesTheRecordAndItsFile) {
    Ptr a = Named("Keep", 1), b = Named("Drop", 2);
    Show();
    Row("Drop")->OnClickOption();
    section->filter->SetText("Keep");  // the selected row is gone from the list, the record is still selected
    EXPECT_EQ(Names(), (std::vector<std::string>{"Keep"}));
    // Deletion works on the selected records and not on the listed rows, so Drop goes although the
    // filter hides it, and Keep stays although it is the one visible.
    Tap(section->deleteButton);
    EXPECT_EQ(SnapshotSystem::GetAllSnapShots().size(), 1u);
    EXPECT_EQ(SnapshotSystem::GetAllSnapShots()[0], a);
    EXPECT_FALSE(HasFile(b->Filename()));
    EXPECT_TRUE(SnapshotCheatsUISection::selectedSnapshots.empty());
    EXPECT_TRUE(section->UploadButtons->activeSelf());
    world.Step(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Keep"}));
}

TEST_F(SnapshotSection, TheSettingsFieldsStoreWholeNumbersOfZeroOrMoreOnly) {
    Show();
    EXPECT_EQ(section->autoSnapshotTime->text(), "0");
    EXPECT_EQ(section->maxSnapshotsNumber->text(), "100");
    section->autoSnapshotTime->SetText("45");
    EXPECT_EQ(SnapshotSystem::TimeToSnapshot(), 45);
    // Each refused text goes into both fields. The first already stored 45 and must keep it; the
    // second has stored nothing yet, so its key must still be absent and the 100 shown is only a
    // default.
    for (const char* refused : {"", "-5", "abc"}) {
        section->autoSnapshotTime->SetText(refused);
        section->maxSnapshotsNumber->SetText(refused);
    }
    EXPECT_EQ(Preferences::GetInt("timeToSnapshot"), 45);
    EXPECT_FALSE(Preferences::HasKey("MasSnapShots"));
    section->maxSnapshotsNumber->SetText("3");
    EXPECT_EQ(SnapshotSystem::MaxSnapShots(), 3);

    // Folding: the settings bring their groups along; hiding them hides the origins too.
    EXPECT_FALSE(section->autoSnapshots->activeSelf());
    Tap(section->unfoldSettings);
    EXPECT_TRUE(section->maxSnapshotNumber->activeSelf());
    EXPECT_TRUE(section->filtersSection->activeSelf());
    Tap(section->unfoldFilters);
    EXPECT_TRUE(section->checks->activeSelf());
    EXPECT_EQ(section->unfoldFilters->transform()->localScale().y, 1.0f);
    // Folding the settings folds the filters inside them too, so their arrow turns back from 1 to
    // -1.
    Tap(section->unfoldSettings);
    EXPECT_FALSE(section->filtersSection->activeSelf());
    EXPECT_FALSE(section->checks->activeSelf());
    EXPECT_EQ(section->unfoldFilters->transform()->localScale().y, -1.0f);
}

// Sends the section's web requests to a server inside the test. The base fixture is built first,
// so the scene is already loaded when the host is set, but no request has been made yet.
struct SnapshotSectionServer : SnapshotSection {
    LoopbackServer server;
    SnapshotSectionServer() {
        net::HostPolicy::SetServiceHost(server.BaseUrl());
        GameObject::Create("Web")->AddComponent<Brackenfold::Http::HttpRequestCore>();
        // The insertId of this reply is what the uploaded snapshot must end up with as its server
        // id.
        server.Handle("POST", "/api/v2/cheats/game/snapshots", [](const LoopbackServer::Received&) {
            return LoopbackServer::Reply{200, R"({"success":1,"insertId":31})"};
        });
    }
    // The host setting is static and would outlast the fixture. This body runs before the server
    // member is destroyed, so the setting changes while the server still exists.
    ~SnapshotSectionServer() override { net::HostPolicy::SetServiceHost(""); }
};

TEST_F(SnapshotSectionServer, AnUploadMarksTheSnapshotOnceAndAnIdAlreadyStoredIsNotFetched) {
    Ptr a = Named("A", 1);
    Named("Shared", 2, TypeSH::online)->IDServer(12);
    Show();
    Row("A")->OnClickOption();
    Tap(section->upload);
    EXPECT_EQ(Notice(), "Uploading...");
    // The reply arrives over later steps, so the test waits for the id to leave -1 before it
    // checks the outcome.
    ASSERT_TRUE(world.StepUntil([&] { return a->IDServer() != -1; }));
    world.Step(2);
    EXPECT_EQ(a->IDServer(), 31);
    // A successful upload also marks the snapshot important, although the test never did.
    EXPECT_TRUE(a->Important());
    EXPECT_EQ(Notice(), "The snapshot was uploaded successfully\nSnapshot server ID: 31");
    EXPECT_TRUE(section->UploadButtons->activeSelf());
    // The id must reach the database file too, not only the record in memory.
    EXPECT_NE(dir.Read("SHDB.txt").find("\"idServer\":31"), std::string::npos);
    // The section listens no more: another upload's outcome changes nothing here.
    SnapshotSystem::OnUploadSetSuccess.Raise(99);
    EXPECT_EQ(a->IDServer(), 31);

    const size_t sent = server.Requests().size();
    // The text is compared as a number: 012 finds the record with id 12, while the notice repeats
    // it as typed.
    section->idToDownload->SetText("012");
    Tap(section->download);
    EXPECT_EQ(Notice(), "The snapshot 012 already exist with the name Shared");
    world.Step(5);
    // Five steps give a request time to go out; the unchanged count shows that the stored id was
    // enough to stop it.
    EXPECT_EQ(server.Requests().size(), sent);
}

}  // namespace
