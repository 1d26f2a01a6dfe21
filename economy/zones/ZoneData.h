#pragma once
#include "core/patterns/EventBus.h"
#include "economy/products/GameProduct.h"

namespace Fennmoor::Nookhaven {

// One zone of the inn, a product the player buys. Its least form: the product a zone's recipes and
// slots belong to. Its catalogs, unlock and start-up join it with the zones.
//
// Content: {"type": "ZoneData", ...the product's fields}.
class ZoneData : public GameProduct, public Patterns::EventBus::IEventPublisher {};

}  // namespace Fennmoor::Nookhaven
