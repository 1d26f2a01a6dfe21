#pragma once
#include <string>

#include "platform/dialogue/Command.h"
#include "platform/dialogue/VariableData.h"
#include "progression/tutorial/TutorialKeys.h"

namespace Brackenfold::CentrilizedManager {
struct PlacementReward;
}

namespace platform::dialogue {

enum class adType { Interstitial = 0, Offerwall = 1, Video = 2 };

// Whether an advert of its kind can show now (the ads facade's; the offerwall is never reported ready).
class AdAvailability : public Command {
public:
    adType AdMode = adType::Video;
    BooleanData availability;
    std::string prePlacementName;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;
};

class Flowchart;

// Shows an advert through the ads facade and continues only in its callback, with the outcome in its
// outputs. A kind that cannot show (no facade, no interstitial ready) continues at once as not completed,
// so no flowchart waits for a callback that never comes.
class PresentAd : public Command {
public:
    adType AdMode = adType::Video;
    bool placementNameAuto = false;
    StringData inPlacementName;
    StringData PlacementNameReturn;
    StringData RewardNameReturn;
    BooleanData Completed;
    IntegerData RewardReturn;
    void OnEnter() override;
    void Deserialize(SceneReader& reader) override;

    // The automatic placement: the owning activity's id, with "_" and its first character's name for a
    // character activity ("_CharacterUnnamed" without one); empty when no activity owns the flowchart.
    static std::string AutomaticPlacementName(Flowchart* flowchart);

private:
    void Paid(const Brackenfold::CentrilizedManager::PlacementReward& placement, bool completed);
    void Paid(bool completed);
};

}  // namespace platform::dialogue

// Calls a method (no arguments) of the first active scene object of a type, after `delay` seconds; the
// command continues at once.
class CallTutorialBlockFunction : public platform::dialogue::Command {
public:
    float delay = 0;
    std::string blockType;
    std::string blockFunction;
    void OnEnter() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void CallFunction();
};

// Triggers (with no queue) or finishes (not forced) a tutorial block, after `delay` seconds; the command
// continues at once.
class SetTutorialBlockState : public platform::dialogue::Command {
public:
    enum class BlockState { Trigger = 0, Finish = 1 };
    float delay = 0;
    Brackenfold::TutorialKeys key = Brackenfold::TutorialKeys::None;
    BlockState state = BlockState::Trigger;
    void OnEnter() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void Apply();
};
