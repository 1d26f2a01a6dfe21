#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Graphic.h"

namespace Lexmere {

// Shows its first title sprite one second after it starts, or hides the picture when there is none.
class LocalizedTittle : public platform::Behaviour {
public:
    platform::Ref<platform::Image> picture;
    std::vector<platform::Sprite*> Tittles;

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Routine ShowTitle();
};

}  // namespace Lexmere
