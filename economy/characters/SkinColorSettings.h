#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Color.h"

namespace platform {
class GameObjectTemplate;
}

namespace Fennmoor::Nookhaven {

// Named colours and particle templates of a furniture skin.
//
// Content: {"type": "SkinColorSettings", "_colors": [{"Name", "ColorA", "UseSecondaryColor", "ColorB"}],
// "_particles": [{"Name", "Particles": template path}]}.
class SkinColorSettings : public platform::Asset {
public:
    struct SkinColor {
        std::string Name;
        platform::Color ColorA{0, 0, 0, 0};
        bool UseSecondaryColor = false;
        platform::Color ColorB{0, 0, 0, 0};
        void Read(const platform::AssetReader& reader);
    };
    struct SkinParticle {
        std::string Name;
        platform::Ref<platform::GameObjectTemplate> Particles;
        void Read(const platform::AssetReader& reader);
    };

    const std::vector<SkinColor>& Colors() const { return _colors; }
    const std::vector<SkinParticle>& Particles() const { return _particles; }
    // The first entry of that name, or an empty one (no name, zero colours, no template).
    SkinColor GetColor(const std::string& name) const;
    SkinParticle GetParticle(const std::string& name) const;

    void Read(const platform::AssetReader& reader) override;

private:
    std::vector<SkinColor> _colors;
    std::vector<SkinParticle> _particles;
};

}  // namespace Fennmoor::Nookhaven
