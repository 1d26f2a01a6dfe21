/*
 * Runs the screen stack in a simulated world and compares three records: the stack itself, the
 * journal of the screens' own events, and the list of screens the controller reported as focused.
 * MakeScreen builds closed screens under one canvas, with a fade where timing matters. Taking the
 * journal also empties it, so a comparison covers just the events since the previous one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/UIController.h"
#include "shell/ui/UIDefaultScreen.h"
#include "shell/ui/UINavigationButton.h"

using namespace platform;
using namespace Fennmoor::Framework::UI;
using Fennmoor::Framework::UI::Utilities::UITweener;

namespace {

// Records a screen's events in order.
struct Journal {
    std::vector<std::string> lines;
    void Watch(UIScreen* s) {
        // The listeners keep their own copy of the name, as they may run while the screen is being
        // torn down.
        const std::string n = s->gameObject()->Name();
        auto add = [this, n](SceneEvent<>& e, const char* what) { e.AddListener([this, n, what] { lines.push_back(n + " " + what); }); };
        add(s->ScreenOpened, "opened");
        add(s->ScreenClosed, "closed");
        add(s->ScreenFocused, "focused");
        add(s->ScreenOutFocused, "out");
        add(s->ScreenHiddenBehind, "behind");
        add(s->BackButtonPressed, "back");
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct UIControllerTest : ::testing::Test {
    // Before the world: the screens still report to them as the world closes them.
    Journal journal;
    std::vector<UIScreen*> focused;
    // Members are destroyed in reverse order, so the world goes while the two lists its listeners
    // write to still exist.
    testkit::World world;
    GameObject* canvas = nullptr;
    UIController* controller = nullptr;

    UIControllerTest() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        controller = UIController::Instance();
        controller->ScreenFocused.Subscribe([this](UIScreen* s) { focused.push_back(s); });
    }

    // A closed screen; with a fade time it fades its opacity over that long.
    UIDefaultScreen* MakeScreen(const std::string& name, float fade = 0) {
        GameObject* g = GameObject::Create(name, canvas->transform());
        g->AddComponent<RectTransform>();
        auto* screen = g->AddComponent<UIDefaultScreen>();
        if (fade > 0) {
            auto* t = g->AddComponent<UITweener>();
            t->enableAlpha = true;
            t->fadeDuration = fade;
            screen->tweener = t;
        }
        // Left inactive, so a test can still set flags such as _openOnEnable before the screen is
        // next activated.
        g->SetActive(false);
        journal.Watch(screen);
        return screen;
    }
    // Plain pointers from back to front, so that a whole stack can be compared in one expectation.
    std::vector<UIScreen*> Stack() const {
        std::vector<UIScreen*> out;
        for (const auto& s : controller->OpenScreens()) out.push_back(s.Get());
        return out;
    }
    void BackKey() {
        Input::QueueKeyPress(KeyCode::Escape);
        world.Step(2);
    }
};

}  // namespace

TEST_F(UIControllerTest, ScreensWithoutTweenersOpenStackAndCloseAtOnce) {
    UIDefaultScreen* home = MakeScreen("Home");
    UIDefaultScreen* shop = MakeScreen("Shop");
    controller->OpenScreen(home);
    controller->OpenScreen(shop);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{home, shop}));
    EXPECT_EQ(controller->CurrentScreen(), shop);
    EXPECT_TRUE(home->IsShowing());  // no behind flags: stays shown
    // The newcomer opens first and only then does the old top lose the focus, hence "Home out" at
    // the end.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Home opened", "Shop opened", "Home out"}));
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), 1);  // drawn in front
    EXPECT_TRUE(controller->HasScreensCovering());

    controller->OpenScreen(shop);  // already the top: nothing
    EXPECT_EQ(journal.Take(), std::vector<std::string>{});
    controller->OpenScreen(home);  // on the stack: brought to the top
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{shop, home}));
    // Three entries for four calls: opening the screen that was already on top raised nothing.
    EXPECT_EQ(focused, (std::vector<UIScreen*>{home, shop, home}));

    controller->CloseScreen(home);
    EXPECT_FALSE(home->gameObject()->activeSelf());  // nothing to fade: off at once
    // Shop was showing all along, yet it is told of the focus, because closing refocuses the new
    // top unconditionally.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Home closed", "Shop focused"}));
    controller->CloseLastScreen();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(focused.back(), nullptr);  // the stack is empty
    // On an empty stack CloseLastScreen passes null on to CloseScreen, which rejects it.
    EXPECT_THROW(controller->CloseLastScreen(), std::invalid_argument);
    EXPECT_THROW(controller->OpenScreen(nullptr), std::invalid_argument);
}

TEST_F(UIControllerTest, BehindFlagsPopUpsAndClosingScreensBehind) {
    UIDefaultScreen* map = MakeScreen("Map", 0.3f);
    map->_hideWhenIsBehind = true;
    UIDefaultScreen* popup = MakeScreen("Tip");
    popup->_isPopUp = true;
    UIDefaultScreen* staff = MakeScreen("Staff");
    controller->OpenScreen(map);
    // Longer than the 0.3 s fade. While the map is still fading in, it would refuse the pop-up.
    world.StepSeconds(0.4);

    controller->OpenScreen(popup);  // a pop-up leaves the screen below focused and showing
    EXPECT_TRUE(map->IsShowing());
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Map opened", "Tip opened"}));
    controller->CloseScreen(popup);
    // Discards the events of the pop-up's closing, so the next comparison starts with Staff.
    journal.Take();

    controller->OpenScreen(staff);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Staff opened", "Map behind", "Map out"}));
    EXPECT_TRUE(map->gameObject()->activeSelf());  // fading out
    // The object stays active until the 0.3 s fade-out is over, which is why the check just above
    // still finds it on.
    world.StepSeconds(0.35);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    // Hidden is not closed: the map keeps its place and can be refocused later.
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{map, staff}));

    controller->CloseScreen(staff);  // the map comes back
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_TRUE(map->IsShowing());
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Staff closed", "Map focused"}));
    // Lets the fade-in of the returning map finish before its tweener is driven directly.
    world.StepSeconds(0.4);
    // The turn-off of the finished hide is gone: a later fade-out of the tweener alone keeps the screen.
    map->tweener->FadeOutDefault();
    world.StepSeconds(0.4);
    EXPECT_TRUE(map->gameObject()->activeSelf());
    map->tweener->FadeInDefault();
    world.StepSeconds(0.4);

    // Closing when behind: the screen below it is refocused before the new one is added.
    UIDefaultScreen* guide = MakeScreen("Guide");
    guide->_closeWhenIsBehind = true;
    controller->OpenScreen(guide);
    journal.Take();
    controller->OpenScreen(staff);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{map, staff}));
    // Guide closes while it is being told that it is behind, so its closing and the map's
    // refocusing come before its own "out". Staff is added after that, which turns [map, guide]
    // into [map, staff].
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Staff opened", "Guide closed", "Map focused", "Guide out"}));

    // A screen that closes the others first; permanent screens stay.
    UIDefaultScreen* hud = MakeScreen("Hud");
    hud->_isPermanent = true;
    controller->OpenScreen(hud);
    UIDefaultScreen* full = MakeScreen("Full");
    full->_closeScreensBehind = true;
    controller->OpenScreen(full);
    // Opening Full closed the map and Staff; the permanent Hud was passed over and stays
    // underneath.
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{hud, full}));
    EXPECT_FALSE(staff->gameObject()->activeSelf());
    controller->CloseAllCurrentScreens();
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{hud}));
    // CloseAllCurrentScreens skips a permanent screen, whereas CloseScreen asks it, is refused and
    // then refocuses the top, which is Hud again.
    controller->CloseScreen(hud);  // refuses, and is refocused
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{hud}));
    EXPECT_EQ(focused.back(), hud);
}

// A fading screen refuses to be closed and also keeps others from opening over it. The second half
// checks which tweener counts as the longest.
TEST_F(UIControllerTest, BusyTweenerRefusesOpenAndCloseAndTheLongestTweenerDecides) {
    UIDefaultScreen* menu = MakeScreen("Menu", 0.5f);
    UIDefaultScreen* popup = MakeScreen("Popup");
    popup->_isPopUp = true;
    controller->OpenScreen(menu);  // fading in for 0.5 s
    controller->OpenScreen(popup);
    // No time has passed since Menu opened, so its fade is still running and the pop-up is turned
    // away.
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{menu}));
    controller->CloseScreen(menu);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{menu}));
    focused.clear();
    journal.Take();
    // Still within the 0.5 s fade, so the close that the key asks for is refused.
    BackKey();  // only refocuses the top
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{menu}));
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Menu focused"}));
    // Together with the frames stepped for the key this passes the end of the fade, and the pop-up
    // is now let in.
    world.StepSeconds(0.5);
    controller->OpenScreen(popup);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{menu, popup}));

    // The longest of the screen's active tweeners; on a tie the screen's own.
    auto* dependant = GameObject::Create("Glow", menu->transform())->AddComponent<UITweener>();
    dependant->fadeDuration = menu->tweener->fadeDuration;
    menu->AddDependantTweener(dependant);
    menu->AddDependantTweener(dependant);
    // Adding the same tweener twice keeps one entry, and the screen's own tweener is not part of
    // this list.
    EXPECT_EQ(menu->tweeners.size(), 1u);
    EXPECT_EQ(menu->LongestTweener(), menu->tweener.Get());
    // The start delay counts towards the length: 0.1 + 0.5 s is longer than the screen's own 0.5
    // s.
    dependant->delayAtStart = 0.1f;
    EXPECT_EQ(menu->LongestTweener(), dependant);
    // An inactive tweener is left out, so the choice falls back to the screen's own although it is
    // shorter.
    dependant->gameObject()->SetActive(false);
    EXPECT_EQ(menu->LongestTweener(), menu->tweener.Get());
}

TEST_F(UIControllerTest, BackKeyClosesTheTopOrTellsIt) {
    UIDefaultScreen* home = MakeScreen("Home");
    UIDefaultScreen* settings = MakeScreen("Settings");
    controller->OpenScreen(home);
    controller->OpenScreen(settings);
    journal.Take();
    BackKey();
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{home}));

    // The key now leaves the screen open and raises BackButtonPressed on it instead.
    home->SetAllowBackButtonClose(false);
    journal.Take();
    BackKey();
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{home}));
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"Home back"}));

    controller->SetAllowBackButton(false);
    BackKey();
    // With the back button switched off, Update returns early, so the top screen is not even
    // notified.
    EXPECT_EQ(journal.Take(), std::vector<std::string>{});

    // Buttons bound to the stack.
    auto* nav = GameObject::Create("Nav")->AddComponent<UINavigationButton>();
    // The button is given no controller here, yet it acts on the same stack as the test.
    nav->OpenScreen(settings);
    EXPECT_EQ(controller->CurrentScreen(), settings);
    nav->HideScreen(settings);  // does nothing
    EXPECT_TRUE(settings->IsShowing());
    nav->CloseLastOpenedScreen();
    EXPECT_EQ(controller->CurrentScreen(), home);
}

TEST_F(UIControllerTest, LifecycleFlagsAndDestroyedScreens) {
    // Opening a screen that opens itself when enabled puts it on the stack once.
    UIDefaultScreen* auto_ = MakeScreen("Auto");
    auto_->_openOnEnable = true;
    auto_->_closeOnDisable = true;
    // Activating the object opens the screen from inside this call. The outer call then finds it
    // on the stack and returns, so it is not added a second time.
    controller->OpenScreen(auto_);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{auto_}));
    auto_->gameObject()->SetActive(false);  // closes through the controller
    EXPECT_TRUE(Stack().empty());
    auto_->gameObject()->SetActive(true);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{auto_}));

    // A screen opened on start.
    GameObject* g = GameObject::Create("Intro", canvas->transform());
    // Inactive until the flag is set, so that _openOnStart is already true when the screen starts.
    g->SetActive(false);
    auto* intro = g->AddComponent<UIDefaultScreen>();
    intro->_openOnStart = true;
    g->SetActive(true);
    // Unlike opening on enable, opening on start needs a step of the world.
    world.Step();
    EXPECT_EQ(controller->CurrentScreen(), intro);

    // A destroyed screen leaves the stack, even a permanent one.
    intro->_isPermanent = true;
    Object::DestroyImmediate(g);
    EXPECT_EQ(Stack(), (std::vector<UIScreen*>{auto_}));
    // The focus returns to the screen below, just as after an ordinary close.
    EXPECT_EQ(focused.back(), auto_);
}

TEST_F(UIControllerTest, ScreenBuiltFromSceneDataOpensOnStartAndFadesOnItsCurve) {
    // The curve mixes the array form and the object form of a key, and "." makes the tweener
    // reference point at the screen's own object. Both keys have slope 1 from (0, 0) to (1, 1), so
    // opacity rises in a straight line.
    world.AddAsset("Scenes/Menu", R"({"objects": [{"name": "Root", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Menu", "components": [
            {"type": "RectTransform"},
            {"type": "UITweener", "enableAlpha": true, "fadeDuration": 0.2, "delayAtStart": 0.1,
             "alphaCurve": [[0, 0, 1, 1], {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]},
            {"type": "UIDefaultScreen", "tweener": ".", "_openOnStart": true, "_allowBackButtonClose": false}]}]}]})");
    SceneManager::LoadSceneNow("Menu");
    world.Step();
    auto* menu = GameObject::Find("Root/Menu")->GetComponent<UIDefaultScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(controller->CurrentScreen(), menu);
    EXPECT_FALSE(menu->AllowBackButtonClose());
    UITweener* t = menu->tweener.Get();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->alphaCurve.keys().size(), 2u);
    EXPECT_TRUE(t->IsFading());
    // After 0.2 s, 0.1 s of delay and half of the 0.2 s fade have passed, so the opacity is near
    // 0.5. The tolerance of 0.1 equals 0.02 s of fading and leaves room for the frame stepped
    // earlier.
    world.StepSeconds(0.2);  // half-way along the linear curve after the delay
    EXPECT_NEAR(t->canvasGroup->alpha(), 0.5f, 0.1f);
    // 0.35 s in all, past the 0.3 s that delay and fade take together.
    world.StepSeconds(0.15);
    EXPECT_FALSE(t->IsFading());
    EXPECT_FLOAT_EQ(t->canvasGroup->alpha(), 1);
}
