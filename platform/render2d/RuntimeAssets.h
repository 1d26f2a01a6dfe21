#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/Asset.h"

namespace platform {

// Owner of assets made while the game runs (sprites from textures, material copies): they live until
// the world ends, as assets loaded from content do.
class RuntimeAssets {
public:
    template <typename T>
    static T* Keep(std::unique_ptr<T> asset) {
        static_assert(std::is_base_of_v<Asset, T>);
        T* raw = asset.get();
        Add(std::unique_ptr<Asset>(asset.release()));
        return raw;
    }
    static size_t Count();
    // Frees them all (a new world does).
    static void Clear();

private:
    static void Add(std::unique_ptr<Asset> asset);
};

// " (\"Path/Of/Asset\")" for messages about an asset (known while it is read), or nothing for one
// made while running.
inline std::string AssetWhere(const Asset& a) {
    return a.ResourcePath().empty() ? std::string() : " (\"" + a.ResourcePath() + "\")";
}

}  // namespace platform
