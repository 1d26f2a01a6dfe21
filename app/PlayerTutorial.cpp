#include "app/PlayerTutorial.h"

#include <fmt/format.h>

#include "hotel/drops/Drop.h"
#include "hotel/guests/GuestController.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render2d/Camera.h"
#include "platform/system/Log.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Selectable.h"
#include "progression/tutorial/NHMainTutorialController.h"
#include "progression/tutorial/NHTutorialBlock.h"
#include "progression/tutorial/NHTutorialStep.h"
#include "progression/tutorial/TappyHandController.h"
#include "progression/tutorial/steps/TutorialSteps.h"
#include "screens/hotel/ServiceRequestView.h"

namespace nookhaven::PlayerTutorial {

namespace {
using platform::Log;
using namespace Fennmoor::Nookhaven::Tutorial;

// Seconds of game time a step may wait before the tutorial counts as stuck: longer than a guest's whole
// visit, which the first coins wait for.
constexpr double kPatience = 300;
// Taps on one thing of the world before the player acts on it directly (something over it takes the taps).
constexpr int kTapsBeforeDirect = 4;

struct State {
    platform::Ref<NHTutorialStep> step;  // the step seen last
    double since = 0;                   // game time it was first seen
    std::string fault;
    bool logged = false;
    platform::Ref<platform::GameObject> lastTarget;
    int tapsOnTarget = 0;
    platform::ScopedSubscription lines;  // the lines it reads, until the tutorial has ended
};
State& Current() {
    static State state;
    return state;
}

NHMainTutorialController* MainTutorial() {
    for (auto* controller : platform::Engine::Get().FindObjectsOfType<NHMainTutorialController>())
        if (controller->TutorialId() == "Main") return controller;
    return nullptr;
}

NHTutorialStep* RunningStep(NHMainTutorialController& tutorial) {
    const auto& blocks = tutorial.tutorialBlocksList;
    if (tutorial.Index < 0 || tutorial.Index >= static_cast<int>(blocks.size()) || !blocks[tutorial.Index]) return nullptr;
    return blocks[tutorial.Index]->CurrentStep();
}

bool DialogueRunning() {
    for (auto* flowchart : platform::Engine::Get().FindObjectsOfType<platform::dialogue::Flowchart>())
        if (flowchart->HasExecutingBlocks()) return true;
    return false;
}

// A stuck step fails the run once, naming its block. While a macro plays the fingers, the step waits for the
// macro's touches, not for the content.
void WatchPatience(State& s, NHTutorialStep* step, bool touches) {
    const double now = platform::Engine::Get().TimeData().time;
    if (step != s.step.Get()) {
        s.step = step;
        s.since = now;
        return;
    }
    if (!step || !s.fault.empty() || now - s.since < kPatience) return;
    NHTutorialBlock* block = step->TutorialBlock();
    s.fault = fmt::format("the tutorial block {} did not finish its step \"{}\" within {:.0f} s of game time ({})",
                          block ? block->BlockKey() : std::string("?"), step->gameObject()->Name(), kPatience,
                          touches ? "a content error" : "the macro's touches did not do what the step asks");
    Log::Error("[PlayerTutorial] " + s.fault + ".");
}

// The pinch of a camera step: two fingers drawn together from either side of the centre (the view stays as wide
// as it can be), as one drag of both, so that a macro's pinch line replays it frame by frame.
bool Pinch(const Hands& hands) {
    const platform::Vector2 centre(platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f);
    const platform::Vector2 near(60, 0), far(240, 0);
    if (!hands.pinch) return false;
    hands.pinch(centre - far, centre - near, centre + far, centre + near);
    return true;
}

// Acts directly on a thing of the world the taps do not reach: a drop is picked up, a balloon answered.
void ActDirectly(platform::GameObject& target) {
    Log::Warning("[PlayerTutorial] A tap on " + target.Name() + " did not land; acting on it directly.");
    if (auto* drop = target.GetComponent<Wadewell::Drop>()) {
        platform::PointerEventData e;
        drop->OnPointerDown(e);
        return;
    }
    if (auto* request = target.GetComponentInParent<Fennmoor::Nookhaven::ServiceRequestView>()) {
        request->OnClick();
        return;
    }
    if (auto* guest = target.GetComponentInParent<Wadewell::GuestController>()) guest->OnBallonClicked();
}

bool FollowHand(State& s, const Hands& hands) {
    auto* controller = TappyHandController::IsInstanceAvailable() ? TappyHandController::Instance() : nullptr;
    platform::GameObject* hand = controller ? controller->CurrentHand() : nullptr;
    if (!hand || !hand->activeInHierarchy()) return false;
    const auto& settings = controller->CurrentSettings();
    platform::GameObject* target = settings.Target.Get();
    if (!target) return false;
    platform::Camera* camera = platform::Camera::main();
    if (platform::GameObject* second = settings.Target2.Get()) {
        if (!camera) return false;
        const platform::Vector3 a = camera->WorldToScreenPoint(target->transform()->position());
        const platform::Vector3 b = camera->WorldToScreenPoint(second->transform()->position());
        hands.drag({a.x, a.y}, {b.x, b.y});
        return true;
    }
    if (auto* button = target->GetComponent<platform::Button>()) {
        hands.tap(button, "what the tutorial's hand points at (" + target->Name() + ")");
        return true;
    }
    if (s.lastTarget.Get() == target) ++s.tapsOnTarget;
    else s.tapsOnTarget = 1;
    s.lastTarget = target;
    if (s.tapsOnTarget > kTapsBeforeDirect) {
        s.tapsOnTarget = 0;
        ActDirectly(*target);
        return true;
    }
    hands.tapWorld(target->transform()->position());
    return true;
}
}  // namespace

bool Step(const Hands& hands, bool& running) {
    State& s = Current();
    NHMainTutorialController* tutorial = MainTutorial();
    running = tutorial && !tutorial->AllRequestFinished();
    if (!running) {
        s.lines.Reset();
        return false;
    }
    NHTutorialStep* step = RunningStep(*tutorial);
    WatchPatience(s, step, hands.touches);
    if (!s.logged && step) {
        s.logged = true;
        Log::Info("[PlayerTutorial] The main tutorial runs: following its hand.");
    }
    if (DialogueRunning()) {
        // A key, not a touch: macros hold no keys, so the player reads on also while a macro plays its fingers.
        platform::Input::QueueKeyPress(platform::KeyCode::Space);
        return true;
    }
    if (dynamic_cast<TSPinchCamera*>(step)) return Pinch(hands);
    return FollowHand(s, hands);
}

bool Running() {
    NHMainTutorialController* tutorial = MainTutorial();
    return tutorial && !tutorial->AllRequestFinished();
}

std::string Fault() { return Current().fault; }

void Reset() {
    State& s = Current();
    s = State{};
    // From the start: the host may speak before the start-up has handed the game over to the player.
    s.lines = platform::dialogue::SayDialogSignals::Started().Subscribe([](platform::dialogue::SayDialogEventArgs& args) {
        NHMainTutorialController* tutorial = MainTutorial();
        if (!tutorial || tutorial->AllRequestFinished()) return;
        const platform::dialogue::Character* speaker = args.GetCharacter();
        Log::Info("[PlayerTutorial] Reads: " + (speaker && !speaker->NameText().empty() ? speaker->NameText() + ": " : std::string()) +
                  args.TextToWrite);
    });
}

}  // namespace nookhaven::PlayerTutorial
