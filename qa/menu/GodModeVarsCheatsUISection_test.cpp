/*
 * Drives the save editor inside the real menu scene, over a small set of save definitions, by
 * setting field texts and pressing buttons as a tester would. Show loads the scene and finds the
 * editor, so each test calls it first. The checks then compare three places: the rows drawn, the
 * changes held in PendingVariableChanges and the values stored in the save. Rows are rebuilt when
 * the view changes, so tests look them up again with Row after opening a collection.
 */
#include "qa/menu/GodModeVarsCheatsUISection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/device/Clipboard.h"
#include "platform/device/NativeDialogs.h"
#include "qa/menu/CheatMenuTestSupport.h"
#include "qa/menu/PendingVariableChanges.h"

using namespace platform;
using Brackenfold::VuvodFramework::SaveManager;
using VuvodFramework::Cheats::CheatsController;
using VuvodFramework::Cheats::GodModeVarsCheatsUISection;
using VuvodFramework::Cheats::PendingVariableChanges;
using VuvodFramework::Cheats::VariableUIElement;

namespace {

constexpr const char* kCoins = "5a000000-0000-4000-8000-000000000001";  // Int, "Economy"
constexpr const char* kGems = "5a000000-0000-4000-8000-000000000002";   // Int, "Economy"
constexpr const char* kMuted = "5a000000-0000-4000-8000-000000000003";  // Bool, "Economy"
constexpr const char* kLogin = "5a000000-0000-4000-8000-000000000004";  // DateTime, "Economy"
constexpr const char* kLevel = "5a000000-0000-4000-8000-000000000005";  // Int, "Progress"
constexpr const char* kSecret = "5a000000-0000-4000-8000-000000000006"; // String, "System" (the first collection)

// Builds the definitions as JSON text. The type numbers used are 0 for Int, 2 for String, 3 for
// Bool and 4 for DateTime. Values go in unescaped, so they must hold no quotes or backslashes.
std::string Definitions() {
    auto def = [](const std::string& id, const std::string& name, const std::string& coll, int type, const std::string& value) {
        return "{\"idVariable\":\"" + id + "\",\"nameVariable\":\"" + name + "\",\"nameCollection\":\"" + coll + "\",\"owner\":2,\"idType\":" +
               std::to_string(type) + ",\"defaultValue\":\"" + value + "\"}";
    };
    std::string vars = def(kSecret, "Secret", "System", 2, "s") + "," + def(kCoins, "Coins", "Economy", 0, "7") + "," +
                       def(kGems, "Gems", "Economy", 0, "1") + "," + def(kMuted, "Muted", "Economy", 3, "False") + "," +
                       def(kLogin, "Login", "Economy", 4, "2024-03-05 14:07:09.0000000") + "," + def(kLevel, "Level", "Progress", 0, "1");
    // Forty variables, well over the fifteen rows a filter may show.
    for (int i = 0; i < 40; ++i) {
        char id[40];
        // Two padded digits keep the id at 36 characters: item 7 ends in 07. With the closing null
        // that is 37 of the 40 bytes.
        std::snprintf(id, sizeof id, "5b000000-0000-4000-8000-0000000000%02d", i);
        vars += "," + def(id, "Item" + std::to_string(i), "Bag", 0, "0");
    }
    // This order sets the indices passed to OpenCollection: System 0, Economy 1, Progress 2, Bag
    // 3.
    return "{\"type\":\"SaveController\",\"Collections\":{\"Collections\":[{\"nameCollection\":\"System\"},{\"nameCollection\":\"Economy\"},"
           "{\"nameCollection\":\"Progress\"},{\"nameCollection\":\"Bag\"}]},\"Variables\":[" + vars + "]}";
}

// The text must parse as a Guid, since the result is dereferenced directly; pass only well-formed
// constants such as those above.
Guid G(const char* text) { return *Guid::TryParse(text); }

struct SaveEditorTest : cheatmenu::MenuFixture {
    CheatsController* menu = nullptr;
    GodModeVarsCheatsUISection* editor = nullptr;
    // The definitions are added before Show loads the scene, because the editor copies the
    // collection names when it wakes.
    SaveEditorTest() { world.AddAsset("SaveManager/CollectionsNew", Definitions()); }
    // Returns void because the ASSERT macros need that. The cast gives null if another section
    // opens first, which the last check reports.
    void Show() {
        LoadScene();
        menu = Open();
        ASSERT_NE(menu, nullptr);
        editor = dynamic_cast<GodModeVarsCheatsUISection*>(menu->lastOpenedSection.Get());
        ASSERT_NE(editor, nullptr) << "the editor is the menu's first section";
    }
    // Tells the two kinds of row apart by the VariableUIElement component; a collection row has
    // none, so its first child's text is read.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& row : editor->Rows()) {
            if (auto* v = row->GetComponent<VariableUIElement>()) out.push_back(v->title->text());
            else out.push_back(row->transform()->Children()[0]->gameObject()->GetComponent<TextGraphic>()->text());
        }
        return out;
    }
    // Searches only the rows now shown, so the variable's collection must be open. ADD_FAILURE is
    // used because an ASSERT cannot stand in a function that returns a value.
    VariableUIElement* Row(const char* id) const {
        for (const auto& row : editor->Rows())
            if (auto* v = row->GetComponent<VariableUIElement>(); v && v->idVariable == G(id)) return v;
        ADD_FAILURE() << "no row of " << id;
        return nullptr;
    }
    // Gives the value written to the save, not the default: Gems has the default 1 but yields
    // nullopt until it is saved.
    static std::optional<std::string> Stored(const char* id) { return SaveManager::SaveScritableFile()->GetVariableValue(G(id)); }
    void OpenCollection(int index) { editor->OnOpenCollection(index); }
};

TEST_F(SaveEditorTest, TheFirstCollectionIsReachedOnlyByTheFilterWhichShowsAtMostFifteen) {
    Show();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Economy", "Progress", "Bag"}));
    // Setting the text fires the filter's listener. The lower-case key finds "Secret", so the
    // search ignores case, and the title carries the collection because no collection is open.
    editor->filterText->SetText("secret");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"System:Secret (s)"}));
    EXPECT_TRUE(editor->filterClear->gameObject()->activeSelf());
    editor->filterText->SetText("Item");
    // All forty items match, but drawing stops at MaxFilterRows, keeping the first ones.
    EXPECT_EQ(Labels().size(), 15u);
    EXPECT_EQ(Labels().front(), "Bag:Item0 (0)");
    editor->filterClear->Press();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Economy", "Progress", "Bag"}));
    EXPECT_FALSE(editor->filterClear->gameObject()->activeSelf());

    // Inside a collection the filter searches that collection's names.
    OpenCollection(1);
    EXPECT_EQ(editor->returnFromCollection->transform()->Children()[0]->gameObject()->GetComponent<TextGraphic>()->text(), "< Return from \"Economy\"");
    editor->filterText->SetText("m");
    // "Economy" itself holds an m, yet Coins and Login are absent, so the text is matched against
    // the variables' names alone.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Gems (1)", "Muted (False)"}));
}

TEST_F(SaveEditorTest, SavingInACollectionWritesItsCheckedEditsAndLeavesNothingPending) {
    Show();
    OpenCollection(1);
    EXPECT_FALSE(editor->FootButtons->activeSelf());
    // Two edits of one variable must leave a single pending entry with the later text, in the
    // place of the first edit.
    Row(kCoins)->NoBoolValue->SetText("50");
    Row(kCoins)->NoBoolValue->SetText("500");
    Row(kGems)->NoBoolValue->SetText("9");
    EXPECT_EQ(PendingVariableChanges::variablesToSaveID, (std::vector<Guid>{G(kCoins), G(kGems)})) << "one pending change per variable";
    EXPECT_EQ(PendingVariableChanges::ValueOf(G(kCoins)), "500");
    EXPECT_TRUE(editor->FootButtons->activeSelf());
    EXPECT_TRUE(Row(kCoins)->selected->isOn());

    // Unticking withdraws the edit, so the save below has only Coins to write and Gems gets no
    // stored value.
    Row(kGems)->selected->SetIsOn(false);
    EXPECT_EQ(Row(kGems)->NoBoolValue->text(), "1") << "unchecked, the row shows its stored value again";
    EXPECT_FALSE(Row(kGems)->selected->interactable());
    editor->save->Press();
    EXPECT_EQ(Stored(kCoins), "500");
    EXPECT_EQ(Stored(kGems), std::nullopt);
    EXPECT_TRUE(PendingVariableChanges::variablesToSaveID.empty());
    // The collection records are checked too, so that removing the last change leaves no trace of
    // its collection.
    EXPECT_TRUE(PendingVariableChanges::collectionID.empty());
    EXPECT_TRUE(PendingVariableChanges::collectionVarsToSave.empty());
    EXPECT_EQ(editor->OnCollection, -1) << "the editor went back to the collections";
    // The fallback 0 and the default 7 both differ from 500, so only the written value can pass.
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Economy", "Coins", 0), 500);
}

// A row built while its variable is pending shows the pending text; flags are stored "True"/"False", a date
// keeps its milliseconds, a save of the list writes in the order of the first edits, and a text that is
// not of the variable's type stays pending and is named on the result line.
TEST_F(SaveEditorTest, EachTypeIsWrittenInItsFormAndWhatDoesNotFitStaysPending) {
    Show();
    OpenCollection(2);
    // Edited first, so Level must also be written first, although its collection comes after
    // Economy.
    Row(kLevel)->NoBoolValue->SetText("4");
    editor->OnReturnButtonClick();
    EXPECT_TRUE(editor->FootButtons->activeSelf());
    OpenCollection(1);
    EXPECT_FALSE(editor->FootButtons->activeSelf()) << "nothing of this collection is pending";
    Row(kMuted)->BoolValue->SetIsOn(true);
    VariableUIElement* login = Row(kLogin);
    // The row shows date and time without leading zeros, while the stored text is padded.
    EXPECT_EQ(login->dateText->text(), "2024-3-5");
    EXPECT_EQ(login->timeText->text(), "14:7");
    login->milliseconds->SetText("5");
    Row(kCoins)->NoBoolValue->SetText("99999999999");  // digits, but no 32-bit whole number
    editor->OnReturnButtonClick();
    OpenCollection(1);
    EXPECT_EQ(Row(kCoins)->NoBoolValue->text(), "99999999999") << "the pending text is shown";
    EXPECT_TRUE(Row(kCoins)->selected->isOn());
    editor->OnReturnButtonClick();

    // Pressed from the list, so one save covers both collections. Level, Muted and Login are
    // written; Coins is above 2147483647 and is refused.
    editor->save->Press();
    EXPECT_EQ(Stored(kMuted), "True");
    // Five milliseconds are 0.005 seconds, written as .0050000 with seven decimals; the rest of
    // the date is unchanged.
    EXPECT_EQ(Stored(kLogin), "2024-03-05 14:07:09.0050000");
    EXPECT_EQ(SaveManager::GetPersistentVariable<DateTime>("Economy", "Login", DateTime()).Millisecond(), 5);
    EXPECT_EQ(Stored(kLevel), "4");
    EXPECT_EQ(Stored(kCoins), std::nullopt);
    EXPECT_EQ(PendingVariableChanges::variablesToSaveID, std::vector<Guid>{G(kCoins)});
    EXPECT_EQ(menu->resultText->text(), "Cheat Result: Not saved (not a value of its type): Economy:Coins = \"99999999999\"");
    std::vector<std::string> order;
    for (const auto& record : SaveManager::SaveScritableFile()->UserValuesCollection) order.push_back(record.idVariable);
    EXPECT_EQ(order, (std::vector<std::string>{kLevel, kMuted, kLogin})) << "written in the order of the first edits";

    OpenCollection(1);
    Row(kMuted)->BoolValue->SetIsOn(false);
    // Saving inside Economy refuses Coins again and returns to the list. Cancel therefore acts on
    // the whole save and drops that last pending change.
    editor->save->Press();
    EXPECT_EQ(Stored(kMuted), "False");
    editor->cancel->Press();
    EXPECT_TRUE(PendingVariableChanges::variablesToSaveID.empty());
}

TEST_F(SaveEditorTest, TheOptionPanelCopiesAndPastesAndThePickersEditTheDate) {
    Show();
    OpenCollection(1);
    VariableUIElement* coins = Row(kCoins);
    VariableUIElement* login = Row(kLogin);
    coins->OnClickOption();
    EXPECT_TRUE(coins->Panel->activeSelf());
    // Opening a second panel closes the first, as LastPressed tracks a single open row; clicking
    // the same row again closes it and empties LastPressed.
    login->OnClickOption();
    EXPECT_FALSE(coins->Panel->activeSelf());
    EXPECT_TRUE(login->Panel->activeSelf());
    login->OnClickOption();
    EXPECT_FALSE(login->Panel->activeSelf());
    EXPECT_FALSE(VariableUIElement::LastPressed);

    coins->OnClickOption();
    coins->copyDefaultButton->Press();
    EXPECT_EQ(device::Clipboard::Text(), "7");
    device::Clipboard::SetText("12");
    // A paste becomes a pending change just as typing does.
    coins->pasteValueButton->Press();
    EXPECT_EQ(PendingVariableChanges::ValueOf(G(kCoins)), "12");

    login->dateButton->Press();
    ASSERT_TRUE(device::NativeDialogs::OpenPicker());
    EXPECT_EQ(device::NativeDialogs::OpenPicker()->day, 5);
    ASSERT_TRUE(device::NativeDialogs::PickDate(2025, 12, 31));
    // The picked date reaches the row only after a step, so the pending value is checked after it.
    world.Step();
    // Picking a date replaces the day only; the time 14:07:09 is kept.
    EXPECT_EQ(PendingVariableChanges::ValueOf(G(kLogin)), "2025-12-31 14:07:09.0000000");
    login->OnClickOption();
    login->copyDateButton->Press();
    // The copy takes the pending date, since nothing has been saved yet.
    EXPECT_EQ(device::Clipboard::Text(), "2025-12-31 14:07:09.0000000");
    device::Clipboard::SetText("not a date");
    login->pasteDateButton->Press();
    EXPECT_EQ(login->dateText->text(), "2025-12-31") << "a text that is no date changes nothing";
}

}  // namespace
