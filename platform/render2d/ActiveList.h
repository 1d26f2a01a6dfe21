#pragma once
#include <algorithm>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

// The enabled components of a kind that a frame hook or query walks, in the order they were enabled.
// Components add themselves in OnEnable and leave in OnDisable; destroyed ones drop out.
template <typename T>
class ActiveList {
public:
    void Add(T* item) {
        Remove(item);
        _items.push_back(item);
    }
    void Remove(T* item) {
        std::erase_if(_items, [item](const Ref<T>& r) { return !r || r.Get() == item; });
    }
    void Clear() { _items.clear(); }
    // The living items, in order; a copy, so callbacks may add and remove while it is walked.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const Ref<T>& r : _items)
            if (T* t = r.Get()) out.push_back(t);
        return out;
    }
    // Calls fn on each living item, in order, on the list itself: fn must neither add nor remove items.
    template <typename F>
    void ForEachLive(F&& fn) const {
        for (const Ref<T>& r : _items)
            if (T* t = r.Get()) fn(t);
    }
    // ForEachLive over a long list of objects far apart in memory: the items some turns ahead are fetched
    // early, and `ahead(item)` (prefetches of what fn will read through it) is called for the living ones
    // a few turns ahead.
    template <typename F, typename Ahead>
    void ForEachLiveAhead(F&& fn, Ahead&& ahead) const {
        const size_t n = _items.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + 8 < n) _items[i + 8].Prefetch();
            if (i + 4 < n)
                if (T* t = _items[i + 4].Get()) ahead(t);
            if (T* t = _items[i].Get()) fn(t);
        }
    }
    // Calls fn on each item still active and enabled when its turn comes.
    // A copy is walked, so fn may add and remove; its room is kept from one walk to the next (a walk
    // started from fn copies into a list of its own).
    template <typename F>
    void ForEachActive(F&& fn) const {
        std::vector<Ref<T>> own;
        std::vector<Ref<T>>& copy = _walking ? own : _scratch;
        struct Walking {
            bool& w;
            bool was;
            explicit Walking(bool& v) : w(v), was(v) { w = true; }
            ~Walking() { w = was; }
        } walking(_walking);
        copy.assign(_items.begin(), _items.end());
        for (const Ref<T>& r : copy)
            if (T* t = r.Get(); t && t->isActiveAndEnabled()) fn(*t);
        copy.clear();
    }

private:
    std::vector<Ref<T>> _items;
    mutable std::vector<Ref<T>> _scratch;
    mutable bool _walking = false;
};

}  // namespace platform
