#pragma once
#include <string>
#include <string_view>

#include "platform/system/Format.h"

namespace Brackenfold::VuvodFramework {

// Where an asset lives: its folder under the resource root, its name, the path a resource load uses and
// the project path an editor tool uses.
struct ResourcesAssetPath {
    std::string FolderPathInResources;
    std::string FolderFullPath;
    std::string AssetName;
    std::string AssetPathInResources;
    std::string AssetFullPath;

    ResourcesAssetPath() = default;
    ResourcesAssetPath(std::string_view folder, std::string_view assetName, std::string_view extension)
        : ResourcesAssetPath("Assets/Resources/", folder, assetName, extension) {}

protected:
    ResourcesAssetPath(std::string_view root, std::string_view folder, std::string_view assetName, std::string_view extension)
        : FolderPathInResources(folder),
          FolderFullPath(std::string(root) + std::string(folder)),
          AssetName(assetName),
          AssetPathInResources(std::string(folder) + "/" + std::string(assetName)),
          AssetFullPath(FolderFullPath + "/" + std::string(assetName) + std::string(extension)) {}
};

struct AddressablesAssetPath : ResourcesAssetPath {
    AddressablesAssetPath() = default;
    AddressablesAssetPath(std::string_view folder, std::string_view assetName, std::string_view extension)
        : ResourcesAssetPath("Assets/Resources_moved/", folder, assetName, extension) {}
};

// A folder: its parent folder part, its path under the resource root and its project path.
struct ResourcesFolderPath {
    std::string FolderName;
    std::string PathInResources;
    std::string FullPath;

    ResourcesFolderPath() = default;
    explicit ResourcesFolderPath(std::string_view pathInResources) : ResourcesFolderPath("Assets/Resources/", pathInResources) {}

protected:
    ResourcesFolderPath(std::string_view root, std::string_view path)
        : FolderName(std::string(path.substr(0, path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/')))),
          PathInResources(path),
          FullPath(std::string(root) + std::string(path)) {}
};

struct AddressablesFolderPath : ResourcesFolderPath {
    AddressablesFolderPath() = default;
    explicit AddressablesFolderPath(std::string_view pathInResources) : ResourcesFolderPath("Assets/Resources_moved/", pathInResources) {}
};

// Folder records whose path is a composite format ("Levels/{0}") and its arguments.
struct ResourcesFolderPathFormat : ResourcesFolderPath {
    template <typename... Args>
    explicit ResourcesFolderPathFormat(std::string_view format, const Args&... args) : ResourcesFolderPath(platform::Format(format, args...)) {}
};

struct AddressablesFolderPathFormat : AddressablesFolderPath {
    template <typename... Args>
    explicit AddressablesFolderPathFormat(std::string_view format, const Args&... args)
        : AddressablesFolderPath(platform::Format(format, args...)) {}
};

}  // namespace Brackenfold::VuvodFramework
