#pragma once
#include "platform/assets/AssetReference.h"
#include "platform/engine/Asset.h"

namespace Fennmoor::Nookhaven {

// A character's sprites by pose, as addressable references.
//
// Content: {"type": "CharacterDrawableData", "_idle", "_happy", "_greeting", "_sleeping", "_running1",
// "_running2", "_eating"}: sprite keys.
class CharacterDrawableData : public platform::Asset {
public:
    const platform::AssetReferenceSprite& Idle() const { return _idle; }
    const platform::AssetReferenceSprite& Happy() const { return _happy; }
    const platform::AssetReferenceSprite& Greeting() const { return _greeting; }
    const platform::AssetReferenceSprite& Sleeping() const { return _sleeping; }
    const platform::AssetReferenceSprite& Running1() const { return _running1; }
    const platform::AssetReferenceSprite& Running2() const { return _running2; }
    const platform::AssetReferenceSprite& Eating() const { return _eating; }

    void Read(const platform::AssetReader& reader) override;

private:
    platform::AssetReferenceSprite _idle, _happy, _greeting, _sleeping, _running1, _running2, _eating;
};

}  // namespace Fennmoor::Nookhaven
