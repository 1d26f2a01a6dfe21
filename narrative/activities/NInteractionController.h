#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/EventData.h"

namespace platform {
class Collider2D;
}
namespace Brackenfold::Skein {
class VuvodFlowchart;
}

namespace Brackenfold::NarrativeEngine {

class NActivityController;

// Takes the taps on a shown activity: binds the activity to its dialogue flowchart and, tapped, clears the
// activity's priority mark when its rules say so and invokes its scene event. Scene data: {"onPointerDown":
// [listeners]}; the activity controller and the collider are found on the same object.
class NInteractionControllerBase : public platform::Behaviour, public platform::IPointerClickHandler {
public:
    platform::SceneEvent<> onPointerDown;

    NActivityController* ActivityController();
    platform::Collider2D* InteractionCollider() const { return interactionCollider.Get(); }
    Skein::VuvodFlowchart* Flowchart() const { return flowchart.Get(); }
    // The activity's flowchart id when it is a character activity, else empty.
    std::string FlowchartIdentifier();

    // Binds the live flowchart of FlowchartIdentifier and becomes its owner; nothing without an id.
    virtual void Init();
    void SetInteractionState(bool state);
    void OnPointerClick(platform::PointerEventData& eventData) override;
    // Clears the activity's appear-date mark when its priority ends at an interaction.
    void CheckForPriorityRemove();

    void Awake() override;
    void Deserialize(platform::SceneReader& reader) override;

protected:
    platform::Ref<NActivityController> activityController;
    platform::Ref<platform::Collider2D> interactionCollider;
    platform::Ref<Skein::VuvodFlowchart> flowchart;
};

// The interaction of a conversation: a tap sends "ActivityInteraction" and, unless it comes within 0.4 s after a
// dialogue block started (the device clock; a clock gone back lets it through) or its press began on another
// object, runs the flowchart's "Init" block. The scene event is not invoked.
class NInteractionController : public NInteractionControllerBase {
public:
    static constexpr double TapGuardSeconds = 0.4;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void CallFlowChartWithInitBlock();
    // Runs the named block, with every "(Clone)" taken out of the name.
    void CallFlowChartWithStartingBlockName(std::string blockName);
    // Stops what the flowcharts run last are doing, resets the live say dialogs and records this flowchart as
    // the one run last.
    void CleanSkeinFlowchartBlocksAndSayDialogues();

private:
    void Run(std::string_view blockName);
};

}  // namespace Brackenfold::NarrativeEngine
