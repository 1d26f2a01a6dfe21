#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Dropdown.h"
#include "shell/localization/ILocalize.h"

namespace Lexmere {

// A drop-down of the supported languages by English name; picking an entry selects that language.
class LanguageDropdown : public platform::Behaviour, public ILocalize {
public:
    platform::Ref<platform::Dropdown> dropdown;

    void Start() override;
    void OnDestroy() override;
    void OnLocalize() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void OnValueChanged(int index);
    platform::EventHandle _listener;
};

}  // namespace Lexmere
