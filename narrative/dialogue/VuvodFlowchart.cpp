/*
 * Starts a child flowchart found by its object's name and extends stopping to the listed children,
 * both working from the list that Deserialize reads from scene data.
 */
#include "narrative/dialogue/VuvodFlowchart.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodFlowchart);

using platform::dialogue::Flowchart;

Flowchart* VuvodFlowchart::ExecuteFlowchartById(int id) {
    const std::string name = "Flowchart_" + std::to_string(id);
    for (const auto& ref : childFlowcharts) {
        Flowchart* child = ref.Get();
        if (!child || child->gameObject()->Name() != name) continue;
        // A matching child is returned even when it has no "Init" block, so a non-null result does
        // not prove that anything was started.
        if (child->HasBlock("Init")) child->ExecuteBlock("Init");
        return child;
    }
    return nullptr;
}

void VuvodFlowchart::StopAllBlocks() {
    Flowchart::StopAllBlocks();
    // A child's own blocks only: a child that lists this flowchart back does not loop.
    for (const auto& ref : childFlowcharts)
        if (Flowchart* child = ref.Get(); child && child != this) child->Flowchart::StopAllBlocks();
}

void VuvodFlowchart::Deserialize(platform::SceneReader& r) {
    Flowchart::Deserialize(r);
    r.ReadRefs("childFlowcharts", childFlowcharts);
}

}  // namespace Brackenfold::Skein
