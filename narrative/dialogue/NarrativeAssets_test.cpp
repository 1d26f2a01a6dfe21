// The registry of authored dialogue assets and its records, over content put in memory.
#include "narrative/dialogue/NarrativeAssets.h"

#include <gtest/gtest.h>

#include "narrative/dialogue/AssetRecords.h"
#include "narrative/dialogue/DialogueInstall.h"
#include "narrative/dialogue/NHSayDialog.h"
#include "narrative/dialogue/VuvodCharacter.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "narrative/dialogue/VuvodMenuDialog.h"
#include "narrative/dialogue/VuvodTAnimSayDialog.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace Brackenfold::Skein;

namespace {

// A world over an empty content folder with the four records, and the registry afresh.
struct NarrativeAssetsTest : ::testing::Test {
    // Declared before `world`, which is built from its path; members are destroyed in reverse, so
    // the folder also outlives the world.
    testkit::TempDir content;
    testkit::World world{content.path()};
    NarrativeAssetsTest() {
        // Static state may remain from an earlier test in the same process, so it is cleared
        // before any content is added.
        ResetNarrativeDialogueState();
        // The record files name only their type; the entries come from the folder when the
        // registry first loads each record.
        world.AddAsset("SkeinFlowcharts/FlowchartRecord", R"({"type": "FlowchartAssetRecord"})");
        world.AddAsset("SkeinCharacters/CharactersRecord", R"({"type": "CharactersAssetRecord"})");
        world.AddAsset("SayDialogs/SayDialogRecord", R"({"type": "SayDialogAssetRecord"})");
        world.AddAsset("SkeinMenuDialog/MenuDialogRecord", R"({"type": "VuvodMenuAssetRecord"})");
    }
    ~NarrativeAssetsTest() override {
        // The lookup is static too. Removing it here keeps a function installed by one test from
        // answering in the next.
        dialogue::SayDialogLookup::Install(nullptr);
        ResetNarrativeDialogueState();
    }
    // `root` is pasted in as it stands, so it must be a complete JSON object.
    void Template(const std::string& path, const std::string& root) {
        world.AddAsset(path, R"({"type": "Template", "root": )" + root + "}");
    }
    // Each character's object is called "C", so a lookup that succeeds by name shows that the key
    // is the name text and not the object name.
    void Character(const std::string& path, const std::string& name, const std::string& description) {
        Template(path, R"({"name": "C", "components": [{"type": "VuvodCharacter", "nameText": ")" + name +
                           R"(", "description": ")" + description + R"("}]})");
    }
    // The writer sits on the same object as the say dialog; `type` picks which kind of say dialog
    // the template carries.
    void SayTemplate(const std::string& path, const std::string& name, const std::string& type) {
        Template(path, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"("}, {"type": "Writer"}]})");
    }
};

TEST_F(NarrativeAssetsTest, DefaultDialogsAreOneCopyPerNameAndNeverHandedOutDead) {
    testkit::LogCapture logs;
    // The record exists but is empty and there is no default template yet, so both steps of the
    // lookup fail.
    EXPECT_EQ(NarrativeAssets::GetSayDialogue("_DefaultSay_"), nullptr) << "no record entry and no default template";
    EXPECT_TRUE(logs.ContainsSubstring("There is no default say dialog \"Prefabs/SayDialog\""));

    // The template's object is called "DefaultSay", so finding the name "SayDialog" below shows
    // that the copy was renamed.
    SayTemplate("Prefabs/SayDialog", "DefaultSay", "VuvodSayDialog");
    dialogue::SayDialog* first = NarrativeAssets::GetSayDialogue("_DefaultSay_");
    ASSERT_NE(first, nullptr) << "nothing was cached by the miss";
    EXPECT_EQ(NarrativeAssets::GetSayDialogue("_DefaultSay_"), first);
    EXPECT_EQ(first->gameObject()->Name(), "SayDialog");
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_NE(NarrativeAssets::GetSayDialogue("Other"), first) << "another unregistered name has its own copy";

    // The kept reference goes null at once, and the next request drops the entry and copies again.
    // The test asks whether the new copy is alive instead of comparing addresses, since freed
    // memory may be reused.
    Object::DestroyImmediate(first->gameObject());
    dialogue::SayDialog* again = NarrativeAssets::GetSayDialogue("_DefaultSay_");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive()) << "a destroyed copy is made again";

    // A default menu template without a menu dialog gives none and is asked again next time.
    Template("Prefabs/MenuDialog", R"({"name": "Menu", "components": [{"type": "CanvasGroup"}]})");
    // The template loads, but its copy has no menu dialog, so the copy is destroyed and nothing is
    // kept under "Choice".
    EXPECT_EQ(NarrativeAssets::GetMenuDialog("Choice"), nullptr);
    EXPECT_TRUE(logs.ContainsSubstring("\"Prefabs/MenuDialog\" carries no menu dialog"));
    // Puts a usable template at the same path; the same key now succeeds because the failure was
    // not remembered.
    Template("Prefabs/MenuDialog", R"({"name": "Menu", "components": [{"type": "VuvodMenuDialog"}]})");
    dialogue::MenuDialog* menu = NarrativeAssets::GetMenuDialog("Choice");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject()->Name(), "MenuDialog");
    EXPECT_EQ(NarrativeAssets::GetMenuDialog("Choice"), menu);
}

TEST_F(NarrativeAssetsTest, RecordsKeyTheirFoldersAndKeepTheFirstOfEqualNames) {
    // The A_ and B_ prefixes fix the path order, which decides that the "first" Hazel wins.
    Character("SkeinCharacters/A_Hazel", "Hazel", "first");
    Character("SkeinCharacters/B_Hazel", "Hazel", "second");
    Character("SkeinCharacters/C_Fox", "TEMP Fox", "draft");
    Character("SkeinCharacters/D_Owl", "Owl", "owl");
    // Carries the package's own Character and not a VuvodCharacter, so the folder listing passes
    // it over.
    Template("SkeinCharacters/E_Plain", R"({"name": "Plain", "components": [{"type": "Character", "nameText": "Plain"}]})");
    testkit::LogCapture logs;
    // The first call loads and fills the record, which is when the duplicate is logged; the
    // capture has to exist before it.
    CharactersAssetRecord* characters = NarrativeAssets::Characters();
    ASSERT_NE(characters, nullptr);
    EXPECT_EQ(characters->GetKeys(), (std::vector<std::string>{"Hazel", "Owl"}))
        << "no TEMP character, nor one that is not of the dialogue layer";
    EXPECT_TRUE(logs.ContainsSubstring("already holds \"Hazel\"; \"SkeinCharacters/B_Hazel\" is left out"));
    VuvodCharacter* hazel = NarrativeAssets::GetCharacter("Hazel");
    ASSERT_NE(hazel, nullptr);
    EXPECT_EQ(hazel->description, "first");
    EXPECT_EQ(NarrativeAssets::GetCharacter("Hazel"), hazel);
    // Left out of the record, the draft is as unknown as "Nobody", and characters have no default
    // to fall back on.
    EXPECT_EQ(NarrativeAssets::GetCharacter("TEMP Fox"), nullptr);
    EXPECT_EQ(NarrativeAssets::GetCharacter("Nobody"), nullptr);

    SayTemplate("SayDialogs/HostSay", "HostSay", "NHSayDialog");
    // A template in the dialog folder without a say dialog must not appear among the names.
    Template("SayDialogs/Notes", R"({"name": "Notes", "components": [{"type": "Text"}]})");
    EXPECT_EQ(NarrativeAssets::GetDialogNames(), (std::vector<std::string>{"HostSay"}));
    dialogue::SayDialog* host = NarrativeAssets::GetSayDialogue("HostSay");
    ASSERT_NE(dynamic_cast<NHSayDialog*>(host), nullptr);
    EXPECT_FALSE(host->gameObject()->activeSelf()) << "inactive until a line is said";
    // Only now is the lookup installed. It forwards to GetSayDialogue, so it must find the copy
    // already live and not make another.
    InstallSayDialogLookup();
    EXPECT_EQ(dialogue::SayDialogLookup::Find("HostSay"), host) << "the package's say commands ask the registry";
}

TEST_F(NarrativeAssetsTest, CleaningTheSceneAssetsMakesNewFlowchartsAndKeepsCharacters) {
    Template("SkeinFlowcharts/Intro", R"({"name": "Intro", "components": [{"type": "VuvodFlowchart"}]})");
    Character("SkeinCharacters/Hazel", "Hazel", "host");
    // This first request also loads the flowchart record, at a time when the folder holds only
    // "Intro".
    VuvodFlowchart* intro = NarrativeAssets::GetActiveFlowchart("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(NarrativeAssets::GetActiveFlowchart("Intro"), intro);
    EXPECT_EQ(NarrativeAssets::GetActiveFlowchart("Missing"), nullptr);
    // Added after the record was filled, so it is found only if the lookup refreshes the record.
    Template("SkeinFlowcharts/Later", R"({"name": "Later", "components": [{"type": "VuvodFlowchart"}]})");
    EXPECT_NE(NarrativeAssets::GetActiveFlowchart("Later"), nullptr) << "a flowchart lookup lists its folder again";
    VuvodCharacter* hazel = NarrativeAssets::GetCharacter("Hazel");
    dialogue::SayDialog* say = nullptr;
    SayTemplate("Prefabs/SayDialog", "DefaultSay", "VuvodSayDialog");
    // No record entry has this name, so this is a copy of the default; cleaning must destroy those
    // as well.
    say = NarrativeAssets::GetSayDialogue("_DefaultSay_");

    // References turn null when their object is destroyed, whereas the raw pointers would be left
    // dangling.
    Ref<VuvodFlowchart> old(intro);
    Ref<dialogue::SayDialog> oldSay(say);
    NarrativeAssets::CleanSceneNarrativeAssets();
    // Cleaning uses Destroy and not DestroyImmediate, so the world is stepped before the
    // references are checked.
    world.Step();
    EXPECT_FALSE(old) << "the live flowchart is destroyed";
    EXPECT_FALSE(oldSay);
    // The map was emptied, so the key is copied anew from the record, which is still held.
    VuvodFlowchart* fresh = NarrativeAssets::GetActiveFlowchart("Intro");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_EQ(NarrativeAssets::GetCharacter("Hazel"), hazel) << "characters stay";
}

TEST_F(NarrativeAssetsTest, StoppingTheLastFlowchartStopsItsChildrenToo) {
    NarrativeAssets::StopAllBlocksInLastFlowcharts();  // none remembered: nothing happens
    EXPECT_EQ(NarrativeAssets::LastFlowchart(), nullptr);

    // The long wait keeps each block executing until the test stops it.
    const char* waiting = R"("blocks": [{"blockName": "Run", "commands": [{"type": "Wait", "duration": 100}]}])";
    // "Listed" is named in childFlowcharts and "Nested" is only a child object. Both must stop,
    // since the code goes by the object hierarchy and not by that list.
    Template("SkeinFlowcharts/Scene", std::string(R"({"name": "Scene", "components": [{"type": "VuvodFlowchart",
        "childFlowcharts": ["./Listed"], )") + waiting + R"(}],
      "children": [{"name": "Listed", "components": [{"type": "Flowchart", )" + waiting + R"(}]},
                   {"name": "Nested", "components": [{"type": "Flowchart", )" + waiting + R"(}]}]})");
    VuvodFlowchart* scene = NarrativeAssets::GetActiveFlowchart("Scene");
    ASSERT_NE(scene, nullptr);
    std::vector<dialogue::Flowchart*> all = scene->GetComponentsInChildren<dialogue::Flowchart>(true);
    // The root's own flowchart and its two children.
    ASSERT_EQ(all.size(), 3u);
    for (dialogue::Flowchart* f : all) ASSERT_TRUE(f->ExecuteBlock("Run"));
    world.Step(2);
    // Shows that all three are really running; otherwise the checks after the stop would pass
    // without proving anything.
    for (dialogue::Flowchart* f : all) ASSERT_TRUE(f->HasExecutingBlocks());
    NarrativeAssets::AssignLastFlowchart(scene);
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    for (dialogue::Flowchart* f : all) EXPECT_FALSE(f->HasExecutingBlocks()) << f->gameObject()->Name();
    EXPECT_EQ(NarrativeAssets::LastFlowchart(), nullptr) << "forgotten";
}

}  // namespace

namespace {

// The authored dialogue content: the host, the typewriter default dialog, the menu and the welcome.
struct AuthoredDialogueTest : ::testing::Test {
    testkit::World world;
    AuthoredDialogueTest() {
        ResetNarrativeDialogueState();
        // The welcome flowchart's say commands find their dialogs through this lookup, so it must
        // be installed before a block runs.
        InstallSayDialogLookup();
    }
    ~AuthoredDialogueTest() override {
        dialogue::SayDialogLookup::Install(nullptr);
        ResetNarrativeDialogueState();
    }
};

TEST_F(AuthoredDialogueTest, TheHostSpeaksThroughItsOwnDialogAndTheWelcomeThroughTheTypewriter) {
    testkit::LogCapture logs;
    // Loads the character record and copies the host, whose setSayDialog names the dialog looked
    // up next.
    VuvodCharacter* host = NarrativeAssets::GetCharacter("Beatrix");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(dynamic_cast<NHSayDialog*>(NarrativeAssets::GetSayDialogue(host->setSayDialog)), nullptr);
    // The authored content answers this name with the typewriter kind; the pointer is kept to
    // check later that the welcome speaks through this very copy.
    dialogue::SayDialog* typewriter = NarrativeAssets::GetSayDialogue("_DefaultSay_");
    ASSERT_NE(dynamic_cast<VuvodTAnimSayDialog*>(typewriter), nullptr);

    auto* menu = dynamic_cast<VuvodMenuDialog*>(NarrativeAssets::GetMenuDialog("Shop"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CachedButtons().size(), 3u);
    // The price is written inside the option's text: "Tea<price>5</price>" is split into the label
    // "Tea" and the price "5". The empty function gives the option nothing to run.
    ASSERT_TRUE(menu->AddOption("Tea<price>5</price>", true, false, std::function<void()>{}));
    Transform* option = menu->CachedButtons()[0]->transform();
    EXPECT_EQ(option->Find("Label")->GetComponent<Text>()->text(), "Tea");
    // Find goes by the object names in the template, so the path must match their spelling
    // exactly.
    EXPECT_EQ(option->Find("Ammount/price")->GetComponent<Text>()->text(), "5");

    VuvodFlowchart* welcome = NarrativeAssets::GetActiveFlowchart("InnWelcome");
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(welcome->ExecuteBlock("Init"));
    // Gives the block time to start its line; half a second must be enough for "Welcome" to be in
    // the text.
    world.StepSeconds(0.5);
    // The copy was handed out inactive, so being active now shows that the say command reached it.
    EXPECT_TRUE(typewriter->gameObject()->activeSelf());
    EXPECT_NE(typewriter->StoryText()->text().find("Welcome"), std::string::npos);
    // Covers the whole test, as the capture began before the first lookup: a missing record,
    // template or component would be logged as an error.
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}

}  // namespace
