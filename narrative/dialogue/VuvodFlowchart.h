#pragma once
#include <vector>

#include "platform/dialogue/Flowchart.h"

namespace Brackenfold::Skein {

// A flowchart of the dialogue layer: it runs the child flowcharts of its activity ("Flowchart_" + id)
// and stops them with its own blocks. Its owner is the activity controller that runs it.
class VuvodFlowchart : public platform::dialogue::Flowchart {
public:
    std::vector<platform::Ref<platform::dialogue::Flowchart>> childFlowcharts;
    platform::Ref<platform::Behaviour> ownerController;

    const std::vector<platform::Ref<platform::dialogue::Flowchart>>& ChildFlowcharts() const { return childFlowcharts; }
    void SetChildFlowcharts(std::vector<platform::Ref<platform::dialogue::Flowchart>> children) {
        childFlowcharts = std::move(children);
    }
    platform::Behaviour* OwnerController() const { return ownerController.Get(); }
    void SetInteractionController(platform::Behaviour* owner) { ownerController = owner; }

    // The first child whose object is named "Flowchart_" + id (the name exactly); runs its "Init" block
    // when it has one. Null when no child matches.
    platform::dialogue::Flowchart* ExecuteFlowchartById(int id);
    // Its own blocks, then the blocks of each child flowchart (their own blocks only).
    void StopAllBlocks() override;

    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::Skein
