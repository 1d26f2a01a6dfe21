// The authored dialogues play from the repository's content in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narrative/dialogue/DialogueInstall.h"
#include "narrative/dialogue/NarrativeAssets.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/testing/World.h"
#include "platform/ui/Selectable.h"
#include "shell/localization/Localization.h"

using namespace platform;
using namespace platform::dialogue;
using Brackenfold::Skein::NarrativeAssets;

namespace {

// Narrative dialogue state is reset on both sides of a test, so none is inherited or left behind.
// The handler writes to `lines` through `this`; `said` is declared after it and is therefore
// destroyed first.
struct DialogueContentTest : ::testing::Test {
    testkit::World world;
    std::vector<std::string> lines;
    ScopedSubscription said;
    DialogueContentTest() {
        Brackenfold::Skein::ResetNarrativeDialogueState();
        said = SayDialogSignals::Started().Subscribe([this](SayDialogEventArgs& args) { lines.push_back(args.TextToWrite); });
    }
    ~DialogueContentTest() override { Brackenfold::Skein::ResetNarrativeDialogueState(); }

    // Taps until the block ends (bounded).
    void TapThrough(Block* block) {
        // At most 400 rounds of two steps, 800 steps in all. A block that never finishes leaves
        // the loop still executing, which is why callers assert IsExecuting afterwards.
        for (int i = 0; i < 400 && block->IsExecuting(); ++i) {
            Input::QueueKeyPress(KeyCode::Space);
            world.Step(2);
        }
    }
    // Takes the first active button in cached order; null when there is no menu or no button is
    // active.
    static Button* FirstShownOption() {
        MenuDialog* menu = MenuDialog::GetMenuDialog();
        if (!menu) return nullptr;
        for (const auto& b : menu->CachedButtons())
            if (b && b->gameObject()->activeSelf()) return b.Get();
        return nullptr;
    }
};

TEST_F(DialogueContentTest, TheWelcomePlaysToItsFirstOptionInEveryLanguage) {
    for (int language = 0; language < 3; ++language) {
        SCOPED_TRACE(language);
        // The fixture is shared by the three passes, so without this the count of 5 below would
        // fail from the second language on.
        lines.clear();
        Lexmere::Localization::Instance()->SelectLanguage(language);
        // Tour must have run exactly once by the end of each pass, so an execution count carried
        // over from the previous language would fail there.
        NarrativeAssets::CleanSceneNarrativeAssets();
        auto* flowchart = NarrativeAssets::GetActiveFlowchart("Welcome");
        ASSERT_NE(flowchart, nullptr);
        ASSERT_TRUE(flowchart->ExecuteBlock("Init"));
        TapThrough(flowchart->FindBlock("Init"));
        ASSERT_FALSE(flowchart->FindBlock("Init")->IsExecuting());
        Button* option = FirstShownOption();
        ASSERT_NE(option, nullptr) << "the two options wait";
        EXPECT_EQ(MenuDialog::GetMenuDialog()->DisplayedOptionsCount(), 2);
        option->Press();
        TapThrough(flowchart->FindBlock("Tour"));
        EXPECT_EQ(flowchart->FindBlock("Tour")->GetExecutionCount(), 1);
        ASSERT_EQ(lines.size(), 5u);
        for (const std::string& line : lines) {
            // None of the three openers may remain in the text as it reaches the say dialog.
            EXPECT_EQ(line.find("[%"), std::string::npos) << line;
            EXPECT_EQ(line.find("[$"), std::string::npos) << line;
            EXPECT_EQ(line.find("{"), std::string::npos) << line;
        }
    }
}

TEST_F(DialogueContentTest, TheMarketVisitOffersTheCampfireMarketAndRefusesWithoutCoins) {
    auto* flowchart = NarrativeAssets::GetActiveFlowchart("CampfireMarketVisit");
    ASSERT_NE(flowchart, nullptr);
    ASSERT_TRUE(flowchart->ExecuteBlock("Init"));
    TapThrough(flowchart->FindBlock("Init"));
    ASSERT_FALSE(flowchart->FindBlock("Init")->IsExecuting());
    EXPECT_EQ(MenuDialog::GetMenuDialog()->DisplayedOptionsCount(), 3) << "the campfire, the lantern and leaving";
    // The first active button has to be the campfire, since BuyCampfire is the block tapped
    // through next.
    Button* option = FirstShownOption();
    ASSERT_NE(option, nullptr);
    option->Press();
    TapThrough(flowchart->FindBlock("BuyCampfire"));
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), Lexmere::Localization::Get("MARKET_NO_FUNDS")) << "a new player has no coins";
}

}  // namespace
