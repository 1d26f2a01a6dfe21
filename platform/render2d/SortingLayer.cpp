/*
 * Keeps the one list of sorting layers and answers lookups between id, name and value. The list is
 * loaded from content on first use, stays until SetLayers replaces it or Reload drops it, and has
 * at least one layer. Lookups scan it in order, so the first match wins when ids or names repeat.
 */
#include "platform/render2d/SortingLayer.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {
namespace {
// An empty optional means "not loaded yet".
std::optional<std::vector<SortingLayer>>& List() {
    static std::optional<std::vector<SortingLayer>> list;
    return list;
}

std::vector<SortingLayer> LoadList() {
    std::vector<SortingLayer> out;
    nlohmann::json data;
    if (Resources::Exists("Settings/SortingLayers") && Resources::ReadJson("Settings/SortingLayers", data) &&
        data.contains("layers") && data["layers"].is_array()) {
        for (const auto& entry : data["layers"]) {
            SortingLayer l;
            // The place is counted from the layers kept so far, so a skipped entry leaves no gap
            // in the values.
            l.value = static_cast<int>(out.size());
            if (entry.is_string()) {
                l.name = entry.get<std::string>();
                l.id = l.value;
            } else if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
                l.name = entry["name"].get<std::string>();
                l.id = platform::Read<int>(entry, "id", l.value);
            } else {
                Log::Error("[SortingLayer] A sorting layer entry is malformed; skipped.");
                continue;
            }
            out.push_back(std::move(l));
        }
    }
    // Id 0 is what renderers start with and what NameToID falls back to, so a layer must have it.
    // Given only {"name": "World", "id": 7}, "Default" goes in front with value 0 and World keeps
    // id 7 but moves to value 1. A first entry that is a plain string already has id 0, whatever
    // its name.
    bool hasDefault = false;
    for (const auto& l : out) hasDefault = hasDefault || l.id == 0;
    if (!hasDefault) {
        out.insert(out.begin(), SortingLayer{0, "Default", 0});
        for (size_t i = 0; i < out.size(); ++i) out[i].value = static_cast<int>(i);
    }
    return out;
}

const SortingLayer* ById(int id) {
    for (const auto& l : SortingLayer::layers())
        if (l.id == id) return &l;
    return nullptr;
}
const SortingLayer* ByName(std::string_view name) {
    for (const auto& l : SortingLayer::layers())
        if (l.name == name) return &l;
    return nullptr;
}
}  // namespace

const std::vector<SortingLayer>& SortingLayer::layers() {
    // The reference returned, and pointers into the list, are good only until SetLayers or Reload.
    if (!List()) List() = LoadList();
    return *List();
}

int SortingLayer::NameToID(std::string_view name) {
    const SortingLayer* l = ByName(name);
    return l ? l->id : 0;
}
std::string SortingLayer::IDToName(int id) {
    const SortingLayer* l = ById(id);
    return l ? l->name : std::string();
}
bool SortingLayer::IsValid(int id) { return ById(id) != nullptr; }
int SortingLayer::GetLayerValueFromID(int id) {
    const SortingLayer* l = ById(id);
    // An unknown id sorts level with the first layer, whose value is also 0.
    return l ? l->value : 0;
}
int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const SortingLayer* l = ByName(name);
    return l ? l->value : 0;
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<SortingLayer> out;
    for (const auto& n : names) out.push_back({static_cast<int>(out.size()), n, static_cast<int>(out.size())});
    // No names at all still gives "Default", so the list is never empty.
    if (out.empty()) out.push_back({0, "Default", 0});
    List() = std::move(out);
}

void SortingLayer::Reload() { List().reset(); }

}  // namespace platform
