#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "shell/localization/ILocalize.h"

namespace Lexmere {

// A plain world-space text that shows its key's text once started and on every language change.
class LocalizedLegacyWorldText : public platform::Behaviour, public ILocalize {
public:
    platform::Ref<platform::Text> text;
    std::string key;

    void Start() override;
    void OnDestroy() override;
    void OnLocalize() override;
    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace Lexmere
