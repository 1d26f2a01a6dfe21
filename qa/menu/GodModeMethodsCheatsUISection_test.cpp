/*
 * Registers cheats of its own, finds them in the menu's cheat-method section and runs them through
 * the rows' fields and buttons. The cheats append a line to gCalls, which shows a test whether a
 * cheat ran and with which arguments; the fixture empties it before each test. Show comes first in
 * a test, because it sets the section that Labels, ClassIndex and Method read.
 */
#include "qa/menu/GodModeMethodsCheatsUISection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/menu/CheatMenuTestSupport.h"
#include "qa/menu/MethodUIElement.h"

using namespace platform;
using namespace VuvodFramework::Cheats;

namespace {

std::vector<std::string> gCalls;

// Two holder classes of this binary: three cheats, then one.
class MenuTestCheats : public CheatDefinition {};
class MenuTestMoreCheats : public CheatDefinition {};

// The order of these calls is part of what the tests check: the second class has to follow the
// first directly, and "Ping", "Give" and "Switch" are compared in this sequence.
void RegisterMenuTestCheats() {
    CheatSystemUtility::RegisterClass<MenuTestCheats>("MenuTestCheats", {"7A000000-0000-4000-8000-000000000001", "The menu's test cheats"});
    CheatSystemUtility::RegisterCheat<>("MenuTestCheats", "Ping", {"7A000000-0000-4000-8000-000000000002", "No parameters"},
                                        [] { gCalls.push_back("Ping"); });
    // Types and names pair by position: amount is the int, rate the double, scale the float and
    // note the string. The fields of the row are numbered the same way, from 0.
    CheatSystemUtility::RegisterCheat<int, double, float, std::string>(
        "MenuTestCheats", "Give", {"7A000000-0000-4000-8000-000000000003", "Gives an amount"},
        [](int n, double d, float f, std::string note) {
            gCalls.push_back("Give " + std::to_string(n) + " " + ArgToString(d) + " " + ArgToString(f) + " " + note);
        },
        {{"amount"}, {"rate"}, {"scale"}, {"note"}});
    CheatSystemUtility::RegisterCheat<bool, DateTime>("MenuTestCheats", "Switch", {"7A000000-0000-4000-8000-000000000004", "A flag and a date"},
                                                      [](bool on, DateTime at) { gCalls.push_back(std::string("Switch ") + (on ? "on " : "off ") + ArgToString(at)); },
                                                      {{"withCross"}, {"at"}});
    CheatSystemUtility::RegisterClass<MenuTestMoreCheats>("MenuTestMoreCheats", {"7B000000-0000-4000-8000-000000000001", "More"});
    CheatSystemUtility::RegisterCheat<>("MenuTestMoreCheats", "Only", {"7B000000-0000-4000-8000-000000000002", "The only one"},
                                        [] { gCalls.push_back("Only"); });
}
// Registered once for the binary and not per test. A section copies the list of cheats in its
// Awake, so this has to be done before a menu opens.
NH_STATIC_INIT(&RegisterMenuTestCheats);

struct MethodSectionTest : cheatmenu::MenuFixture {
    CheatsController* menu = nullptr;
    GodModeMethodsCheatsUISection* section = nullptr;
    MethodSectionTest() { gCalls.clear(); }
    void Show() {
        LoadScene();
        menu = Open();
        ASSERT_NE(menu, nullptr);
        // Looks for the section by type, so its place in the popup does not matter. Choosing it
        // through the selector makes it the controller's lastOpenedSection, which is read next.
        for (size_t i = 0; i < menu->sections.size(); ++i)
            if (dynamic_cast<GodModeMethodsCheatsUISection*>(menu->sections[i].Get())) menu->sectionsDropdown->SetValue(static_cast<int>(i));
        section = dynamic_cast<GodModeMethodsCheatsUISection*>(menu->lastOpenedSection.Get());
        ASSERT_NE(section, nullptr) << "the menu lists the cheat-method section";
    }
    // Rows come in two kinds: a cheat row has a MethodUIElement with a title, while a class row
    // has none and its label is the text on its first child.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& row : section->Rows()) {
            if (auto* m = row->GetComponent<MethodUIElement>()) out.push_back(m->title->text());
            else out.push_back(row->transform()->Children()[0]->gameObject()->GetComponent<TextGraphic>()->text());
        }
        return out;
    }
    // Gives -1 for an unknown name, an index that OnOpenClass ignores.
    int ClassIndex(const std::string& name) const {
        auto it = std::find(section->Class.begin(), section->Class.end(), name);
        return it == section->Class.end() ? -1 : static_cast<int>(it - section->Class.begin());
    }
    MethodUIElement* Method(const std::string& name) const {
        for (const auto& row : section->Rows())
            if (auto* m = row->GetComponent<MethodUIElement>(); m && m->cheat.MethodName() == name) return m;
        // ADD_FAILURE marks the test as failed and lets the function go on to return a value; a
        // fatal ASSERT needs a function that returns void.
        ADD_FAILURE() << "no row of " << name;
        return nullptr;
    }
    static InputFieldBase* Field(MethodUIElement* m, size_t i) { return m->Parameters[i]->noBoolParameter.Get(); }
};

TEST_F(MethodSectionTest, EachClassIsOneRowAndOpensToItsCheats) {
    Show();
    const std::vector<std::string> labels = Labels();
    auto first = std::find(labels.begin(), labels.end(), "MenuTestCheats");
    ASSERT_NE(first, labels.end());
    // Checked before the next line reads the element after first, which must not be the end of the
    // vector.
    ASSERT_NE(first + 1, labels.end());
    EXPECT_EQ(*(first + 1), "MenuTestMoreCheats") << "one row per class, in registration order";
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "MenuTestCheats"), 1);

    // Labels gives one text per row in the same order, so a label's position is also its row's
    // index: with "MenuTestCheats" at 3, row 4 is pressed.
    section->Rows()[static_cast<size_t>(first - labels.begin()) + 1]->GetComponent<Button>()->Press();
    EXPECT_EQ(Labels(), std::vector<std::string>{"Only"});
    EXPECT_EQ(section->returnFromClass->transform()->Children()[0]->gameObject()->GetComponent<TextGraphic>()->text(), "< Return from \"MenuTestMoreCheats\"");
    EXPECT_TRUE(section->returnFromClass->interactable());
    section->returnFromClass->Press();
    EXPECT_EQ(section->OnClass, -1);
    EXPECT_FALSE(section->returnFromClass->interactable());

    // Only a description can match: "Gives an amount" holds the text, while the name "Give" is one
    // letter short. No class is open, so the cheats of all classes are searched.
    section->filterText->SetText("gives");
    EXPECT_EQ(Labels(), std::vector<std::string>{"Give"}) << "the filter reads descriptions too";
    // Clearing empties the text, and that change draws the class list again because OnClass is -1.
    section->filterClear->Press();
    EXPECT_EQ(Labels(), labels);
}

TEST_F(MethodSectionTest, ApplyRunsTheCheatWithItsFieldsAndResetsThem) {
    Show();
    section->OnOpenClass(ClassIndex("MenuTestCheats"));
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Ping", "Give", "Switch"}));
    MethodUIElement* ping = Method("Ping");
    EXPECT_TRUE(ping->Parameters.empty());
    ping->OnClickOption();
    ping->Apply->Press();
    EXPECT_EQ(gCalls, std::vector<std::string>{"Ping"}) << "invoked with no arguments";

    MethodUIElement* give = Method("Give");
    ASSERT_EQ(give->Parameters.size(), 4u);
    // Typed while the panel is still closed, so that the "0" read after OnClickOption shows the
    // reset.
    Field(give, 0)->SetText("12");
    give->OnClickOption();
    EXPECT_FALSE(ping->ExtraPanel->activeSelf()) << "one panel open at a time";
    EXPECT_EQ(Field(give, 0)->text(), "0") << "opening resets the fields";
    EXPECT_EQ(Field(give, 3)->text(), "");
    EXPECT_EQ(give->Parameters[0]->title->text(), "amount");
    EXPECT_EQ(give->MethodsContainer->transform()->Children().back()->gameObject(), give->Apply->gameObject()) << "Apply stays last";

    // The text is no int, so the count stays at the 1 call that Ping made, and the field keeps
    // "abc" for the user to correct.
    Field(give, 0)->SetText("abc");
    give->Apply->Press();
    EXPECT_EQ(gCalls.size(), 1u) << "a number that does not read invokes nothing";
    EXPECT_EQ(Field(give, 0)->text(), "abc");
    Field(give, 0)->SetText("-4");
    // 2.5 and 0.5 have exact binary forms, so neither the double nor the float picks up a rounding
    // tail in the expected text.
    Field(give, 1)->SetText("2.5");
    Field(give, 2)->SetText("0.5");
    Field(give, 3)->SetText("gift");
    give->Apply->Press();
    EXPECT_EQ(gCalls.back(), "Give -4 2.5 0.5 gift");
    EXPECT_EQ(Field(give, 0)->text(), "0") << "Apply resets the fields";
    EXPECT_EQ(Field(give, 3)->text(), "");

    MethodUIElement* sw = Method("Switch");
    sw->OnClickOption();
    EXPECT_TRUE(sw->Parameters[0]->boolParameter->gameObject()->activeSelf());
    EXPECT_FALSE(sw->Parameters[0]->noBoolParameter->gameObject()->activeSelf()) << "a flag shows only its toggle";
    EXPECT_FALSE(sw->Parameters[0]->boolParameter->isOn());
    sw->Parameters[0]->boolParameter->SetIsOn(true);
    sw->Apply->Press();
    // The expected date is formatted by the same ArgToString, so the check does not depend on how
    // a date is written.
    EXPECT_EQ(gCalls.back(), "Switch on " + ArgToString(DateTime())) << "the date without an editor passes the zero date";
    EXPECT_FALSE(sw->Parameters[0]->boolParameter->isOn());
}

}  // namespace
