#pragma once
#include <string>

#include "progression/tutorial/NHTutorialControllerBase.h"

namespace Fennmoor::Nookhaven::Tutorial {

// The main tutorial: 0.15 seconds after its first frame it triggers its first unfinished block (sending
// "TutorialStart" and "TutorialStarted" when that is its first block) and holds the back key; each block
// that finishes triggers the first unfinished block of the list, and once none is left the tutorial ends
// ("Tutorial_End" to attribution, "TutorialFinished-" and the id stored, the back key given back). Once
// the tutorial is over (ended now, or at an earlier start) the save flag "_finishedTutorialVariable" holds
// true; the remote services report the first-time tutorial's completion from it.
//
// Scene data: "_tutorialId", "_changeMusicOnFinish", "_finishedTutorialVariable" (GUID of a boolean save
// variable; when it is not defined nothing is stored).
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
    void MarkFinishedTutorial() const;

    bool _changeMusicOnFinish = false;
    std::string _finishedTutorialVariable = "91e28a3b-9a88-47c6-8d8c-975327751534";
    bool _ended = false;  // the tutorial has ended (or had, when the controller started)
};

}  // namespace Fennmoor::Nookhaven::Tutorial
