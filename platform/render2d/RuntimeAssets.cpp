/*
 * Holds assets made at run time in one list that owns them, so clearing it destroys them and
 * leaves kept pointers dangling.
 */
#include "platform/render2d/RuntimeAssets.h"

#include <vector>


namespace platform {
namespace {
std::vector<std::unique_ptr<Asset>>& Store() {
    static std::vector<std::unique_ptr<Asset>> store;
    return store;
}
}  // namespace

void RuntimeAssets::Add(std::unique_ptr<Asset> asset) { Store().push_back(std::move(asset)); }
size_t RuntimeAssets::Count() { return Store().size(); }
void RuntimeAssets::Clear() { Store().clear(); }

}  // namespace platform
