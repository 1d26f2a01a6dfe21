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
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kFails;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kFails) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second);
}

}  // namespace platform
