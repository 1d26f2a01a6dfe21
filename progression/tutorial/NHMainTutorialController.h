#pragma once
#include "progression/tutorial/NHTutorialControllerBase.h"

namespace Fennmoor::Nookhaven::Tutorial {

// The main tutorial: 0.15 seconds after its first frame it triggers its first unfinished block (sending
// "TutorialStart" and "TutorialStarted" when that is its first block) and holds the back key; each block
// that finishes triggers the first unfinished block of the list, and once none is left the tutorial ends
// ("Tutorial_End" to attribution, "TutorialFinished-" and the id stored, the back key given back).
//
// Scene data: "_tutorialId", "_changeMusicOnFinish".
class NHMainTutorialController : public NHTutorialControllerBase {
public:
    // Every block of the list still there has finished its key (true for an empty list).
    bool AllRequestFinished() const override;
    platform::Routine InitializeTutorial() override;
    void TriggerNext() override;

    void Deserialize(platform::SceneReader& reader) override;

private:
    // The place of the first block of the list that has not finished (blocks gone are passed over); the
    // list's count when none.
    int FirstUnfinished() const;
    void TriggerBlockAt(int index);
    void EndTutorial();

    bool _changeMusicOnFinish = false;
    bool _ended = false;  // the tutorial has ended (or had, when the controller started)
};

}  // namespace Fennmoor::Nookhaven::Tutorial
