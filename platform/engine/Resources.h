#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"

namespace platform {

// Data assets by resource path under the content folder: "SaveManager/CollectionsNew" is
// content/SaveManager/CollectionsNew.json (or .txt for a text asset). Loaded assets are cached.
class Resources {
public:
    static void SetContentRoot(std::string directory);
    static const std::string& ContentRoot();

    // The asset, or null when missing, malformed or of another type (logged).
    static Asset* Load(std::string_view path);
    template <typename T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    // Every asset of type T directly in the folder and below it, by path order.
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (const std::string& p : ListPaths(folder))
            if (T* t = dynamic_cast<T*>(Load(p))) out.push_back(t);
        return out;
    }
    static std::vector<std::string> ListPaths(std::string_view folder);
    static bool Exists(std::string_view path);

    // The raw JSON of a resource (scenes and templates read through this). False when missing/malformed.
    static bool ReadJson(std::string_view path, nlohmann::json& out);

    // In-memory content for tests and generated data: an asset file's text at a path.
    static void AddOverride(std::string path, std::string fileText);
    // An asset object put at a path directly.
    static void Put(std::string path, std::unique_ptr<Asset> asset);
    static void ClearOverrides();
    // Forgets cached assets (their Refs read as null).
    static void UnloadAll();
    // Forgets one loaded asset (its Refs read as null); a later Load reads it again. Null is ignored.
    static void Unload(const Asset* asset);
};

}  // namespace platform
