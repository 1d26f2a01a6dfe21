#pragma once
#include <string>
#include <string_view>

namespace platform {

class SceneReader;

// A sorting layer (by id or name) and an order inside it, as renderers and sorting groups carry.
class SortingFields {
public:
    int sortingLayerID() const { return _sortingLayerId; }
    // An unknown id or name is logged and leaves the layer as it was.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    explicit SortingFields(const char* logPrefix) : _logPrefix(logPrefix) {}
    // "sortingLayer" (name or id), "sortingOrder".
    void ReadSorting(SceneReader& reader);

private:
    const char* _logPrefix;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

}  // namespace platform
