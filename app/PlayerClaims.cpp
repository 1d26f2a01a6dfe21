/*
 * Every step looks at the screen afresh and makes at most one tap through the caller's callback,
 * so a claim that needs several taps is spread over several steps. An open popup decides first
 * what can be tapped; the HUD's guide widget and quests button come into play only once no popup
 * is open. A visit to the quests screen is the one thing remembered between steps, in three
 * variables: the tabs tapped, the time of the next visit and the start of a wait for opening. The
 * invite step and the summary leave those variables alone.
 */
#include "app/PlayerClaims.h"

#include <algorithm>
#include <fmt/format.h>

#include "hotel/spawning/PromoteButton.h"
#include "hotel/spawning/PromoteController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"
#include "progression/guide/TaskData.h"
#include "progression/guide/TodoGuideSystem.h"
#include "progression/quests/QuestDescriptionData.h"
#include "progression/quests/QuestsController.h"
#include "progression/statistics/PlayerSessionInfo.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/startup/Vuvod.h"

namespace nookhaven::PlayerClaims {

namespace {
using Fennmoor::Nookhaven::Guide::TodoGuideSystem;
using Fennmoor::Nookhaven::Quests::QuestsController;

// The quests screen's tabs looked at since its last claim, and when it is opened again after a visit that
// claimed nothing (a ready quest it cannot see would otherwise open it at every step).
int gTabsLookedAt = 0;
// Zero lets the first visit start at once. The pause is set at the end of each round of tabs, so
// leaving at 100 s keeps the quests button untouched until 130 s.
double gNextQuestsLook = 0;
constexpr double kQuestsLookEvery = 30;
// A screen still opening takes no taps (its tabs are not interactable yet): a person waits for it, this long at
// most, before tapping on (a tab tapped then would count as looked at without showing its page).
double gOpeningSince = -1;
constexpr double kOpeningWait = 2;

// Null stands both for an object that is not found and for one hidden by itself or by a parent, so
// callers need a single test.
platform::GameObject* Shown(const char* path) {
    platform::GameObject* object = platform::GameObject::Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// Being shown is enough here: a button that is not interactable is returned too, which is why the
// quests branch checks its tabs itself.
platform::Button* ShownButton(const char* path) {
    platform::GameObject* object = Shown(path);
    return object ? object->GetComponent<platform::Button>() : nullptr;
}

// True means the callback was called, not that the tap had an effect. False lets a caller try
// another button with ||.
bool TapIfShown(const TapFn& tap, const char* path, const std::string& what) {
    platform::Button* button = ShownButton(path);
    if (!button) return false;
    tap(button, what);
    return true;
}

// Progress past the target still counts: 5/5 and 7/5 are ready, 4/5 is not, and a claimed quest
// never is. The controller must exist and be initialized before its list is read.
bool AnyQuestReady() {
    if (!QuestsController::IsInstanceAvailable() || !QuestsController::Instance()->IsInitialized()) return false;
    for (auto* quest : QuestsController::Instance()->AllQuests())
        if (!quest->IsClaimed() && quest->Progress() >= quest->Target()) return true;
    return false;
}
}  // namespace

bool Step(const TapFn& tap) {
    if (Shown("Vuvod/Popups/LevelUpPopUp"))
        return TapIfShown(tap, "Vuvod/Popups/LevelUpPopUp/Panel/ClaimButton", "the level-up popup's claim");
    // The close button gets its turn only when no claim button shows, so the reward is taken
    // before the screen is left.
    if (Shown("Vuvod/Popups/TodoGuideScreen"))
        return TapIfShown(tap, "Vuvod/Popups/TodoGuideScreen/Panel/ClaimButton", "the guide's claim") ||
               TapIfShown(tap, "Vuvod/Popups/TodoGuideScreen/Panel/CloseButton", "the guide's close button");
    if (platform::GameObject* page = Shown("Vuvod/Popups/QuestsCatalog")) {
        std::vector<platform::Button*> tabs;
        // Without a shown tab row the list stays empty: nothing counts as opening, and the step
        // goes from the claim search straight to the close button.
        if (platform::GameObject* headers = Shown("Vuvod/Popups/QuestsCatalog/Panel/Tabs"))
            tabs = headers->GetComponentsInChildren<platform::Button>();
        const bool opening = std::any_of(tabs.begin(), tabs.end(), [](platform::Button* b) { return !b->IsInteractable(); });
        const double now = platform::Time::timeAsDouble();
        // A negative value means no wait is running. The first step that meets a tab not yet
        // interactable stores the time, and later ones keep it: a wait begun at 10 s holds back
        // taps until 12 s, then the step goes on regardless.
        if (!opening) gOpeningSince = -1;
        else if (gOpeningSince < 0) gOpeningSince = now;
        if (opening && now - gOpeningSince < kOpeningWait) return false;  // nothing to do until it does
        for (platform::Button* button : page->GetComponentsInChildren<platform::Button>())
            if (button->gameObject()->Name() == "ClaimButton" && button->gameObject()->activeInHierarchy()) {
                // A claim starts the round of tabs again. With three tabs, a claim after two tab
                // taps sets the count back to 0, so three more tab taps follow before the screen
                // is closed.
                gTabsLookedAt = 0;
                tap(button, "a quest's claim");
                return true;
            }
        // Nothing to claim on this tab: the next tab, and the close button once every tab was looked at.
        if (gTabsLookedAt < static_cast<int>(tabs.size())) {
            // The page is searched for a claim at the next step, before another tab is tapped.
            // With three tabs the count goes 0, 1, 2, 3, and the last tab's page is still searched
            // before the close.
            tap(tabs[gTabsLookedAt++], "a quests tab");
            return true;
        }
        gTabsLookedAt = 0;
        gNextQuestsLook = platform::Time::timeAsDouble() + kQuestsLookEvery;
        return TapIfShown(tap, "Vuvod/Popups/QuestsCatalog/Panel/CloseButton", "the quests' close button");
    }
    // The HUD takes taps only while no popup covers it.
    if (auto* popups = Vuvod::PopUp(); popups && popups->IsAnyPopupOpen()) return false;
    // The claim button is only the sign to look for; the tap goes to the widget that holds it.
    if (Shown("Canvas/Hud/Guide/Widget/ClaimButton")) return TapIfShown(tap, "Canvas/Hud/Guide/Widget", "the guide widget");
    // The time is compared first, so the quests are walked only once the pause is over.
    if (platform::Time::timeAsDouble() >= gNextQuestsLook && AnyQuestReady())
        return TapIfShown(tap, "Canvas/Hud/QuestsButton", "the quests button");
    return false;
}

bool InviteStep(const TapFn& tap) {
    if (!TodoGuideSystem::IsInstanceAvailable()) return false;
    TodoGuideSystem* guide = TodoGuideSystem::Instance();
    auto* task = guide->CurrentTask();
    // A completed task stays current until the guide moves on, so completion is tested as well, to
    // stop the tapping.
    if (!task || task->TaskRequired() != Fennmoor::Nookhaven::View::TaskType::InviteGuests || guide->IsCurrentTaskCompleted()) return false;
    platform::GameObject* bar = Shown("Canvas/Hud/InviteButton");
    auto* invite = bar ? bar->GetComponent<Wadewell::PromoteButton>() : nullptr;
    if (!invite || !invite->Controller() || !invite->Controller()->IsAvailable()) return false;
    return TapIfShown(tap, "Canvas/Hud/InviteButton", "the invite bar");
}

// The session line is always there; a system without an instance adds no lines.
std::vector<std::string> SummaryLines() {
    using Fennmoor::Nookhaven::PlayerSessionInfo;
    std::vector<std::string> lines;
    lines.push_back(fmt::format("nookhaven: progression: session {}, play day {}", PlayerSessionInfo::CurrentSession(),
                                PlayerSessionInfo::CurrentDay()));
    if (QuestsController::IsInstanceAvailable()) {
        const auto describe = [](const char* kind, const auto& quests) {
            std::string line = fmt::format("nookhaven: {}:", kind);
            for (auto* quest : quests)
                line += fmt::format(" {} {}/{}{},", quest->StatName(), quest->Progress(), quest->Target(), quest->IsClaimed() ? " claimed" : "");
            // Each entry ends in a comma and the last one is dropped. An empty list leaves the
            // line ending in its colon, which stays.
            if (line.back() == ',') line.pop_back();
            return line;
        };
        lines.push_back(describe("daily quests", QuestsController::Instance()->DailyQuests()));
        lines.push_back(describe("achievements", QuestsController::Instance()->Achievements()));
    }
    if (TodoGuideSystem::IsInstanceAvailable()) {
        std::string line = "nookhaven: guide tasks:";
        auto* guide = TodoGuideSystem::Instance();
        for (auto* task : guide->Tasks()) {
            // The guide gives progress and target for its current task only, so the other tasks
            // show just their name and whether they are claimed.
            const bool current = guide->CurrentTask() == task;
            line += current ? fmt::format(" {} {}/{}{},", task->TaskName(), guide->GetCurrentTaskProgress(), guide->GetCurrentTaskTarget(),
                                          task->IsClaimed() ? " claimed" : "")
                            : fmt::format(" {}{},", task->TaskName(), task->IsClaimed() ? " claimed" : "");
        }
        if (line.back() == ',') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace nookhaven::PlayerClaims
