#pragma once
#include <cstdint>

#include "economy/stores/NStoreControllerBase.h"

namespace Brackenfold::VuvodFramework {

// The store screen of a scene, keyed by its own number instead of the store's id.
// Scene fields: those of the base and "storeName" (the key number).
class NStoreController : public NStoreControllerBase {
public:
    int32_t storeName = 0;

    int32_t GetPrefsKey() override { return storeName; }
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::VuvodFramework
