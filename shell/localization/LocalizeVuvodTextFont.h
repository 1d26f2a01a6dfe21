#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace Lexmere {

// Gives a rich text the selected language's font and material when enabled; the text is left alone.
class LocalizeVuvodTextFont : public platform::Behaviour {
public:
    platform::Ref<platform::RichText> text;
    int MaterialId = 0;

    void OnEnable() override { SetFont(); }
    void SetFont();
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Lexmere
