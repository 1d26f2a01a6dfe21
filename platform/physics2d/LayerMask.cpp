/*
 * Translates layer names to bits through one table that the lookups share. The first use fills it
 * with the built-in names and lays the project's content over them; a rename edits it in place,
 * and a reset makes the next use load again. Masks are built from names given in code or in scene
 * data.
 */
#include "platform/physics2d/LayerMask.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace platform {
namespace {
using Names = std::array<std::string, 32>;
std::optional<Names>& Table() {
    static std::optional<Names> names;
    return names;
}

// The result refers into the table itself, so it must not be held across Reload.
Names& Load() {
    if (Table()) return *Table();
    Names n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    nlohmann::json data;
    if (Resources::Exists("Settings/Layers") && Resources::ReadJson("Settings/Layers", data) && data.contains("layers")) {
        const auto& layers = data["layers"];
        auto put = [&](int i, const nlohmann::json& name) {
            if (i < 0 || i >= 32 || !name.is_string()) {
                Log::Error("[LayerMask] A layer entry of Settings/Layers is malformed; skipped.");
                return;
            }
            // An empty name leaves the slot as it was, so a list can skip layers: ["", "", "",
            // "Ground"] names layer 3 and keeps the built-in 0 to 2.
            if (!name.get<std::string>().empty()) n[static_cast<size_t>(i)] = name.get<std::string>();
        };
        if (layers.is_array()) {
            for (size_t i = 0; i < layers.size(); ++i) put(static_cast<int>(i), layers[i]);
        } else if (layers.is_object()) {
            for (const auto& [key, name] : layers.items()) {
                // Stays -1 when stoi throws, so a key that is no number is logged and skipped by
                // put.
                int i = -1;
                try {
                    i = std::stoi(key);
                } catch (const std::exception&) {
                }
                put(i, name);
            }
        }
    }
    Table() = std::move(n);
    return *Table();
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    Names& n = Load();
    // The lowest layer wins when two share a name, and an unnamed layer is never matched, even by
    // an empty name.
    for (int i = 0; i < 32; ++i)
        if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Load()[static_cast<size_t>(layer)] : std::string(); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Default" and "Water" give 1 | 16 = 17.
    for (std::string_view name : names)
        if (int l = NameToLayer(name); l >= 0) mask |= 1 << l;
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names)
        if (int l = NameToLayer(name); l >= 0) mask |= 1 << l;
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    // Loading first keeps the new name from being overwritten by a later first load.
    if (layer >= 0 && layer < 32) Load()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::Reload() { Table().reset(); }

bool ReadLayerMask(const SceneReader& reader, std::string_view key, LayerMask& out) {
    const nlohmann::json* j = reader.Raw(key);
    if (!j) return false;
    if (j->is_number_integer()) {
        out = static_cast<int>(j->get<int64_t>());
        return true;
    }
    if (j->is_array()) {
        int mask = 0;
        for (const auto& e : *j) {
            // An entry that is not a string takes the same path as an unknown name.
            int l = e.is_string() ? LayerMask::NameToLayer(e.get<std::string>()) : -1;
            if (l < 0) {
                Log::Error("[LayerMask] The layer " + e.dump() + " in " + std::string(key) + " does not exist.");
                continue;
            }
            mask |= 1 << l;
        }
        // Entries that failed are left out, so a list with no known name still succeeds, with mask
        // 0.
        out = mask;
        return true;
    }
    Log::Error("[LayerMask] The mask " + std::string(key) + " is neither a number nor a list of layer names.");
    return false;
}

}  // namespace platform
