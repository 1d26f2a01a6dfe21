#pragma once
#include "platform/engine/Object.h"
#include "screens/catalog/ItemPropertyDisplayer.h"
#include "shell/localization/LocalizedUIText.h"

namespace Fennmoor::Nookhaven::View {

// The product's name and description keys. Scene data: {"type": "NameableView", "_localizedTitle",
// "_txtDescription": paths of LocalizedUIText}.
class NameableView : public ItemPropertyDisplayer {
public:
    void DisplayProperty(ICatalogable* product) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Lexmere::LocalizedUIText> _localizedTitle;
    platform::Ref<Lexmere::LocalizedUIText> _txtDescription;
};

}  // namespace Fennmoor::Nookhaven::View
