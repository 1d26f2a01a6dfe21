/*
 * Loads the named colours and particle templates of a skin and looks them up by name. Both lookups
 * walk their list in authored order and return a copy.
 */
#include "economy/characters/SkinColorSettings.h"

#include "platform/engine/AssetReader.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/render2d/RenderReaders.h"

namespace Fennmoor::Nookhaven {

NH_REGISTER_ASSET(SkinColorSettings);

void SkinColorSettings::SkinColor::Read(const platform::AssetReader& r) {
    r.Read("Name", Name);
    platform::ReadColor(r, "ColorA", ColorA);
    r.Read("UseSecondaryColor", UseSecondaryColor);
    platform::ReadColor(r, "ColorB", ColorB);
}

void SkinColorSettings::SkinParticle::Read(const platform::AssetReader& r) {
    r.Read("Name", Name);
    r.ReadAsset("Particles", Particles);
}

SkinColorSettings::SkinColor SkinColorSettings::GetColor(const std::string& name) const {
    for (const SkinColor& c : _colors)
        if (c.Name == name) return c;
    // The empty Name marks a miss; the colours alone can't, since a found entry may hold zeros as
    // well.
    return {};
}

SkinColorSettings::SkinParticle SkinColorSettings::GetParticle(const std::string& name) const {
    for (const SkinParticle& p : _particles)
        if (p.Name == name) return p;
    // Particles is unset in this result, so a caller has to check it before using the template.
    return {};
}

void SkinColorSettings::Read(const platform::AssetReader& r) {
    r.ReadRecords("_colors", _colors);
    r.ReadRecords("_particles", _particles);
}

}  // namespace Fennmoor::Nookhaven
