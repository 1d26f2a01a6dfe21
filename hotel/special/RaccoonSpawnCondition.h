#pragma once
#include "economy/products/ProductFacets.h"
#include "platform/engine/Asset.h"

namespace Wadewell {

// A raccoon comes only when there is someone to scare: the main zone holds a guest and one of its
// places is in use. A special guest's data names it as its spawn condition.
//
// Content: {"type": "RaccoonSpawnCondition"}.
class RaccoonSpawnCondition : public platform::Asset, public Fennmoor::Nookhaven::ISpecialSpawnCondition {
public:
    bool ShouldSpawn() override;
};

}  // namespace Wadewell
