#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The project's sorting layers in draw order (first drawn first). A layer has a fixed id (what
// renderers store) and a value (its place in the list, what sorting compares). "Default" has id 0.
// The list comes from content "Settings/SortingLayers":
//   {"layers": ["Default", "Water", "World"]}   (ids = places), or
//   {"layers": [{"name": "Default", "id": 0}, {"name": "World", "id": 7}]}.
// Without that file the list is just "Default".
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;

    static const std::vector<SortingLayer>& layers();
    // The id of the layer named so; 0 ("Default") when there is none.
    static int NameToID(std::string_view name);
    // The name of the layer with that id; empty when there is none.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    static int GetLayerValueFromID(int id);  // 0 for an unknown id
    static int GetLayerValueFromName(std::string_view name);

    // Replaces the list for this world (ids = places); tests and tools use it.
    static void SetLayers(const std::vector<std::string>& names);
    // Forgets the list; the next use reads content again (every new world starts so).
    static void Reload();
};

}  // namespace platform
