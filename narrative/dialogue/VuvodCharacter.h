#pragma once
#include <string>

#include "platform/dialogue/Character.h"
#include "platform/engine/Asset.h"

namespace Brackenfold::Skein {

// A speaker of the dialogue layer: the package's character, with a name that can be replaced on the say
// dialog's name plate, and its look (its default dress and its dated dress events, data assets read by
// the actors' dress configuration, which names their types).
class VuvodCharacter : public platform::dialogue::Character {
public:
    bool isSaveManagerValue = false;
    std::string characterNameText;
    platform::Ref<platform::Asset> dressData;
    platform::Ref<platform::Asset> dressDataCollection;

    bool IsSaveManagerValue() const { return isSaveManagerValue; }
    void SetIsSaveManagerValue(bool value) { isSaveManagerValue = value; }
    const std::string& CharacterNameText() const { return characterNameText; }
    void SetCharacterNameText(std::string value) { characterNameText = std::move(value); }
    platform::Asset* DressData() const { return dressData.Get(); }
    platform::Asset* DressDataCollection() const { return dressDataCollection.Get(); }

    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Brackenfold::Skein
