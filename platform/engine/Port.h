#pragma once
#include <atomic>
#include <concepts>
#include <cstdint>
#include <utility>

namespace platform {

namespace detail {
// Logs "[port] Nothing fills this port: <module> is not installed in this program; <whileEmpty>." once per
// world for each port (`warnedWorld` remembers the world it last warned in).
void NoteEmptyPort(std::atomic<uint64_t>& warnedWorld, const char* port, const char* module, const char* whileEmpty);
}  // namespace detail

// The opening a lower layer leaves for a higher one: the higher module fills it from its Install, and the
// lower one calls through it. A program that does not link the higher module leaves it empty: each use
// then gets null, the caller's own fallback answers, and the first such use in a world logs which module
// is missing. Filling it with an empty value (null, {}) empties it again.
template <typename T>
class Port {
public:
    constexpr Port(const char* name, const char* module, const char* whileEmpty)
        : _name(name), _module(module), _whileEmpty(whileEmpty) {}
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    void Fill(T filler) { _filler = std::move(filler); }
    bool Filled() const {
        if constexpr (std::equality_comparable<T>) return !(_filler == T{});
        else return static_cast<bool>(_filler);
    }
    // What fills it, as it is (no log): for callers that put it back afterwards.
    const T& Filler() const { return _filler; }
    // What fills it for a call; null (logged once per world) while it is empty.
    const T* Use() const {
        if (Filled()) return &_filler;
        detail::NoteEmptyPort(_warnedWorld, _name, _module, _whileEmpty);
        return nullptr;
    }

private:
    T _filler{};
    const char* _name;
    const char* _module;
    const char* _whileEmpty;
    mutable std::atomic<uint64_t> _warnedWorld{~uint64_t{0}};
};

}  // namespace platform
