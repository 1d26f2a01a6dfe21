#pragma once
#include <string>
#include <vector>

namespace platform {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A handle on a loaded (or loading) scene.
struct Scene {
    int handle = 0;

    bool IsValid() const;
    const std::string& name() const;
    const std::string& path() const;
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

}  // namespace platform
