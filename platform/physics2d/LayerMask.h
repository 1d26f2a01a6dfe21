#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneReader;

// A set of the 32 object layers, one bit each (layer n is bit 1 << n). Layer names: the built-in ones
// (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI") and the project's, from
// content "Settings/Layers": {"layers": {"8": "Ground", "9": "Obstacle"}} (or a list by index).
struct LayerMask {
    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    static constexpr int Everything = -1;
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty when the layer has no name.
    static std::string LayerToName(int layer);
    // Names a layer for this world (tests and tools).
    static void SetLayerName(int layer, std::string name);
    // Forgets the names; the next use reads content again (every new world starts so).
    static void Reload();
};

// Reads a mask field of scene data: an integer mask, or a list of layer names (unknown names are
// logged). False when absent or malformed.
bool ReadLayerMask(const SceneReader& reader, std::string_view key, LayerMask& out);

}  // namespace platform
