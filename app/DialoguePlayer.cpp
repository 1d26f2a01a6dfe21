/*
 * Plays one named dialogue by itself in the game scene and reports its lines and the picked option
 * through the Say callback. Install resets the single State and hooks Frame to the end of each
 * frame. Frame waits for the scene and the tutorial, has Start run the flowchart, then feeds key
 * presses and taps until no block executes and no picked option shows. End closes the playback
 * with a fault text, empty on success. Ended and Fault read the result, and CheckContent can
 * reject a name from the content data alone.
 */
#include "app/DialoguePlayer.h"

#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>

#include "narrative/dialogue/NarrativeAssets.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "platform/dialogue/Block.h"
#include "platform/dialogue/Character.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/system/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/NHMainTutorialController.h"

namespace nookhaven {

namespace {
using namespace platform;
using namespace platform::dialogue;

constexpr const char* kGameScene = "Game";
constexpr const char* kFirstBlock = "Init";
// Frames between two taps, so a typed line shows whole before the tap that ends it.
constexpr int kTapEvery = 5;
// Taps on a shown option before it is pressed directly.
constexpr int kOptionTaps = 3;

// Progress of one playback. The flags go from false to true and are put back by Install. The
// flowchart and the chosen option are scene objects that can go away between frames, so Frame
// tests both handles again before use.
struct State {
    std::string name;
    DialoguePlayer::Say say;
    Ref<Flowchart> flowchart;
    ScopedSubscription lines;
    bool started = false;
    bool picked = false;
    int optionTaps = 0;
    Ref<Button> chosen;  // the option picked, until its menu has taken it
    bool ended = false;
    std::string fault;
    int frames = 0;
};
State& Current() {
    static State state;
    return state;
}

// Dropping the subscription stops further lines from being reported. Just a clean end is announced
// here; a fault is left for Fault() to return.
void End(State& s, std::string fault) {
    s.ended = true;
    s.fault = std::move(fault);
    s.lines.Reset();
    if (s.fault.empty()) s.say(fmt::format("dialogue: \"{}\" ended", s.name));
}

// The cached buttons outlast a menu, so those switched off are skipped, and a menu hidden by a
// parent counts as no menu.
Button* FirstShownOption() {
    MenuDialog* menu = MenuDialog::ActiveMenuDialog();
    if (!menu || !menu->gameObject()->activeInHierarchy()) return nullptr;
    for (const auto& button : menu->CachedButtons())
        if (button && button->gameObject()->activeSelf()) return button.Get();
    return nullptr;
}

void Start(State& s) {
    s.started = true;
    s.flowchart = Brackenfold::Skein::NarrativeAssets::GetActiveFlowchart(s.name);
    if (!s.flowchart) return End(s, fmt::format("the dialogue \"{}\" could not be made in the game scene (the log above says why)", s.name));
    // Subscribed before the first block runs, so that its opening line is reported too. Capturing
    // s by reference works because the state is static.
    s.lines = SayDialogSignals::Started().Subscribe([&s](SayDialogEventArgs& args) {
        std::string text = args.TextToWrite;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        Character* speaker = args.GetCharacter();
        s.say(fmt::format("dialogue: {}: {}", speaker && !speaker->NameText().empty() ? speaker->NameText() : "-", text));
    });
    if (!s.flowchart->ExecuteBlock(kFirstBlock)) End(s, fmt::format("the dialogue \"{}\" has no block \"{}\" to start with", s.name, kFirstBlock));
}

// The game scene's main tutorial, when it has one, has registered and has nothing left to play: its own
// dialogue is not mixed into the one played here.
bool TutorialDone() {
    using Fennmoor::Nookhaven::Tutorial::NHMainTutorialController;
    using Fennmoor::Nookhaven::Tutorial::NHTutorialControllerBase;
    // A scene without this controller has nothing to wait for. With one, registration is required
    // as well, so the wait goes on until the tutorial is known.
    if (Engine::Get().FindObjectsOfType<NHMainTutorialController>().empty()) return true;
    return NHTutorialControllerBase::IsTutorialRegistered("Main") && NHTutorialControllerBase::IsTutorialFinished("Main");
}

void Frame(State& s) {
    if (s.ended) return;
    if (!s.started) {
        if (SceneManager::GetActiveScene().IsValid() && SceneManager::GetActiveScene().name() == kGameScene && TutorialDone()) Start(s);
        return;
    }
    // The handle is empty once the flowchart has been destroyed, which ends the playback with a
    // fault instead of a use of the dead object.
    Flowchart* f = s.flowchart.Get();
    if (!f) return End(s, fmt::format("the dialogue \"{}\" was destroyed before it ended", s.name));
    ++s.frames;
    if (f->HasExecutingBlocks()) {
        if (s.frames % kTapEvery == 0) Input::QueueKeyPress(KeyCode::Space);
        return;
    }
    // Reached when no block executes, as while a menu waits for its answer. picked stays set, so
    // an option is chosen once per playback.
    if (!s.picked) {
        if (Button* option = FirstShownOption()) {
            s.picked = true;
            s.chosen = option;
            const Text* label = option->GetComponentInChildren<Text>(true);
            s.say(fmt::format("dialogue: picked \"{}\"", label ? label->text() : option->gameObject()->Name()));
        }
    }
    // The option is tapped as a player would, until its menu takes it; one that still shows after its taps is
    // pressed.
    if (Button* option = s.chosen.Get(); option && option->gameObject()->activeInHierarchy()) {
        auto* rect = dynamic_cast<RectTransform*>(option->transform());
        // Chosen at frame 12, an option is tapped at frames 15, 20 and 25; if it still shows at
        // frame 26 it is pressed directly. An option without a RectTransform has no place to tap
        // and is pressed at once.
        if (!rect || s.optionTaps >= kOptionTaps) {
            option->Press();
            s.chosen = nullptr;
            return;
        }
        if (s.frames % kTapEvery == 0) {
            ++s.optionTaps;
            const auto corners = rect->GetWorldCorners();
            Input::QueueTap(RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
        }
        return;
    }
    // Nothing executes and no chosen option is showing, so the dialogue is over, with or without a
    // menu on the way.
    End(s, {});
}
}  // namespace

// Returns the reason for refusal, or an empty text when the dialogue can be played.
std::string DialoguePlayer::CheckContent(const std::string& name) {
    const std::string none = fmt::format("there is no dialogue \"{}\" in the content's \"SkeinFlowcharts/\"", name);
    // Keeps the name a direct entry of the folder: "a/b" or ".." is refused before a path is built
    // from it.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") return none;
    nlohmann::json data;
    if (!Resources::ReadJson("SkeinFlowcharts/" + name, data) || !data.is_object()) return none;
    const auto root = data.find("root");
    // The root object must carry the same name as the file, so a copy saved under a new name with
    // its old root is refused.
    if (root == data.end() || !root->is_object() || root->value("name", std::string()) != name) return none;
    return {};
}

void DialoguePlayer::Install(const std::string& name, Say say) {
    State& s = Current();
    // Assigning a new State also releases the subscription of an earlier playback.
    s = State{};
    s.name = name;
    s.say = std::move(say);
    Engine::Get().AddPhaseHook(FramePhase::EndOfFrame, [] { Frame(Current()); });
}

bool DialoguePlayer::Ended() { return Current().ended; }

// Has a text until the dialogue ends, telling a playback that did not start from one cut short;
// after the end it is empty unless something failed.
std::string DialoguePlayer::Fault() {
    const State& s = Current();
    if (!s.ended && !s.started)
        return fmt::format("the dialogue \"{}\" did not start within the run's time: it waits for the game scene and for a new player's "
                           "main tutorial to finish (give more --seconds)",
                           s.name);
    if (!s.ended) return fmt::format("the dialogue \"{}\" did not end within the run's time", s.name);
    return s.fault;
}

}  // namespace nookhaven
