#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace platform {

// dynamic_cast<T*>(component) for a component (or behaviour) pointer, remembered by the component's class: the cast from one most-derived class
// always gives the same offset, or always fails, so only the first component of a class pays the cast.
template <typename T, typename From>
T* CastComponent(From* component) {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kFails = PTRDIFF_MIN;
    // A small table by the class's address sits in front of the full one: a walk over components meets
    // a few classes over and over.
    struct Seen {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    thread_local Seen recent[128] = {};
    const std::type_info* type = &typeid(*component);
    // Two slots for each class, by a multiplicative hash of its address: classes laid out side by side
    // do not share slots, and two that do share a pair both stay.
    const std::uint64_t at = reinterpret_cast<std::uintptr_t>(type);
    const std::size_t h = static_cast<std::size_t>((at * 0x9E3779B97F4A7C15ull) >> 57) & ~std::size_t{1};
    Seen& first = recent[h];
    Seen& second = recent[h + 1];
    std::ptrdiff_t offset;
    if (first.type == type) {
        offset = first.offset;
    } else if (second.type == type) {
        offset = second.offset;
    } else {
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* cast = dynamic_cast<T*>(component);
            const std::ptrdiff_t found = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kFails;
            it = offsets.emplace(type, found).first;
        }
        offset = it->second;
        second = first;
        first = {type, offset};
    }
    if (offset == kFails) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace platform
