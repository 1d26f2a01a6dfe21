#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/system/Random.h"

namespace ZQV_Framework {

// A shuffle bag: hands out the elements in random order, each once per cycle, then starts a new cycle.
// With `preventShuffleStartsWithLastElement`, a new cycle does not start with the element that ended the
// previous one (when there are two or more elements).
template <typename T>
class ShuffledCollection {
public:
    // Copies the elements.
    ShuffledCollection(std::vector<T> array, bool preventShuffleStartsWithLastElement)
        : ShuffledCollection(std::make_shared<std::vector<T>>(std::move(array)), preventShuffleStartsWithLastElement) {}
    // Keeps the caller's list itself: later changes reach the bag at its next shuffle.
    ShuffledCollection(std::shared_ptr<std::vector<T>> list, bool preventShuffleStartsWithLastElement)
        : _elements(list ? std::move(list) : std::make_shared<std::vector<T>>()),
          _preventShuffleStartsWithLastElement(preventShuffleStartsWithLastElement) {
        Shuffle();
    }

    // Builds a new cycle in List(); the position in the cycle is left as it is.
    void Shuffle() {
        std::vector<T> working = *_elements;
        _list.clear();
        const size_t count = _elements->size();
        for (size_t i = 0; i < count; ++i) {
            int32_t pick = platform::Random::Range(0, static_cast<int32_t>(working.size()));
            // A lone element cannot be avoided: it starts the cycle again.
            if (i == 0 && _preventShuffleStartsWithLastElement && _lastReturnedElement && working.size() > 1) {
                auto it = std::find(working.begin(), working.end(), *_lastReturnedElement);
                if (it != working.end() && pick == static_cast<int32_t>(it - working.begin())) {
                    int32_t first = pick;
                    while (pick == first) pick = platform::Random::Range(0, static_cast<int32_t>(working.size()));
                }
            }
            _list.push_back(working[static_cast<size_t>(pick)]);
            working.erase(working.begin() + pick);
        }
    }

    // The next element of the cycle; starts a new cycle when this one is used up. An empty bag throws
    // std::out_of_range.
    T GetNextElement() {
        // A cycle also ends when the list of elements changed size under it, rather than read past it.
        if (_currentShuffleListIndex >= static_cast<int32_t>(_elements->size()) ||
            _currentShuffleListIndex >= static_cast<int32_t>(_list.size())) {
            Shuffle();
            _currentShuffleListIndex = 0;
        }
        if (_list.empty()) throw std::out_of_range("ShuffledCollection has no elements to hand out");
        _lastReturnedElement = _list[static_cast<size_t>(_currentShuffleListIndex)];
        ++_currentShuffleListIndex;
        return *_lastReturnedElement;
    }

    int32_t LeftElements() const { return static_cast<int32_t>(_elements->size()) - _currentShuffleListIndex; }
    const std::vector<T>& List() const { return _list; }
    void SetList(std::vector<T> list) { _list = std::move(list); }

private:
    std::shared_ptr<std::vector<T>> _elements;
    int32_t _currentShuffleListIndex = 0;
    std::optional<T> _lastReturnedElement;
    bool _preventShuffleStartsWithLastElement;
    std::vector<T> _list;
};

}  // namespace ZQV_Framework
