#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::dialogue {

// A markup tag of dialogue texts: its start and end symbols and what they are replaced with before a line
// is written (an end symbol only when both it and its replacement are set). Active while its object is.
class CustomTag : public Behaviour {
public:
    CustomTag();
    std::string tagStartSymbol;
    std::string tagEndSymbol;
    std::string replaceTagStartWith;
    std::string replaceTagEndWith;

    // The active tags, in creation order.
    static std::vector<CustomTag*> ActiveCustomTags();
    // Applies every active tag to a text.
    static std::string ApplyTags(std::string text);

    void Deserialize(SceneReader& reader) override;
};

}  // namespace platform::dialogue
