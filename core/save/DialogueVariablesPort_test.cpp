// Flowchart variables of the SaveManager scope, read and written through the save.
#include "core/save/DialogueVariablesPort.h"

#include <gtest/gtest.h>

#include "core/save/SaveTestSupport.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/GameObject.h"
#include "platform/system/DateTime.h"

using namespace savetest;
using Brackenfold::VuvodFramework::SaveManager;
using platform::dialogue::SaveManagerVariables;

namespace {

// Installs the port for each test and removes it afterwards. Install is static, so its functions
// would otherwise stay in place for tests that do not expect them.
struct DialogueVariablesTest : SaveFixture {
    DialogueVariablesTest() { Brackenfold::VuvodFramework::InstallDialogueVariables(); }
    ~DialogueVariablesTest() override { SaveManagerVariables::Install(nullptr, nullptr); }
};

TEST_F(DialogueVariablesTest, ValuesCrossAsTextOfTheirTypeByEitherAddress) {
    EXPECT_EQ(SaveManagerVariables::Get("Economy:Coins"), std::optional<std::string>("7"));
    EXPECT_EQ(SaveManagerVariables::Get(kCoins), std::optional<std::string>("7"));
    // An unknown variable gives nullopt, not empty text, so a caller can tell it from a string
    // variable that is empty.
    EXPECT_EQ(SaveManagerVariables::Get("Economy:Nothing"), std::nullopt);
    EXPECT_FALSE(SaveManagerVariables::Set("Economy:Nothing", "1"));

    struct Case {
        const char* key;
        const char* text;
        const char* stored;  // the save's text afterwards
    };
    // In these cases the dialogue text and the saved text are the same. Dates, where the two
    // differ, are checked separately below.
    for (const Case& c : {Case{"Economy:Coins", "20", "20"}, Case{kSpeed, "2.5", "2.5"}, Case{"Economy:Name", "Ann", "Ann"},
                          Case{"Economy:Muted", "True", "True"}, Case{"Economy:Money", "12.25", "12.25"}}) {
        EXPECT_TRUE(SaveManagerVariables::Set(c.key, c.text)) << c.key;
        EXPECT_EQ(SaveManager::GetPersistentVariableBase(c.key)->Value(), c.stored) << c.key;
        EXPECT_EQ(SaveManagerVariables::Get(c.key), std::optional<std::string>(c.stored)) << c.key;
    }

    // A date reads in the text the dialogue package parses, and a written one is stored in the save's pattern.
    auto login = SaveManagerVariables::Get("Economy:Login");
    ASSERT_TRUE(login);
    // The comparison is exact to the tick: 1234567 ticks of 100 ns are 0.1234567 s, so the text
    // handed out must keep all seven decimals.
    EXPECT_EQ(platform::DateTime::TryParse(*login), platform::DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234567));
    EXPECT_TRUE(SaveManagerVariables::Set("Economy:Login", platform::DateTime(2025, 6, 1, 8).ToString()));
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Economy:Login")->Value(), "2025-06-01 08:00:00.0000000");
}

TEST_F(DialogueVariablesTest, ATextThatIsNotOfTheSavedTypeIsRefusedAndTheValueKept) {
    // 9 differs from the fixture's 7, so a value that was kept can be told from one that was
    // reset.
    SaveManager::SetPersistentVariable(kCoins, 9);
    platform::testkit::LogCapture logs;
    // Each text fails as an int for its own reason: letters, nothing at all, a fraction, and a
    // number above the 32-bit maximum of 2147483647.
    for (const char* bad : {"nine", "", "1.5", "99999999999"}) {
        EXPECT_FALSE(SaveManagerVariables::Set("Economy:Coins", bad)) << bad;
        EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, 0), 9) << bad;
    }
    EXPECT_FALSE(SaveManagerVariables::Set("Economy:Muted", "maybe"));
    EXPECT_FALSE(SaveManagerVariables::Set("Economy:Login", "not a date"));
    EXPECT_FALSE(SaveManagerVariables::Set("Economy:Profile", "{broken"));
    EXPECT_TRUE(logs.ContainsSubstring("is no Int for \"Economy:Coins\"; the saved value is kept"));

    // Through a flowchart variable of the SaveManager scope.
    auto* g = platform::GameObject::Create("Talk");
    auto* flowchart = g->AddComponent<platform::dialogue::Flowchart>();
    // The flowchart variable's key is the save address. Its own initial 0 must not show: the read
    // below has to give the saved 9.
    flowchart->AddVariable({"Economy:Coins", platform::dialogue::VariableScope::SaveManager,
                            platform::dialogue::VariableType::Integer, 0});
    EXPECT_EQ(flowchart->GetIntegerVariable("Economy:Coins"), 9);
    // The write has to reach the save itself, so the result is read back through SaveManager and
    // not through the flowchart.
    flowchart->SetIntegerVariable("Economy:Coins", 11);
    EXPECT_EQ(SaveManager::GetPersistentVariable<int>(kCoins, 0), 11);
}

}  // namespace
