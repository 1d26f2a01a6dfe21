#pragma once

namespace platform {

// Counts a pass into a counter for as long as it runs (a pass that a callback starts from inside another
// one sees a count above one).
struct Nesting {
    int& depth;
    explicit Nesting(int& counter) : depth(counter) { ++depth; }
    ~Nesting() { --depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

}  // namespace platform
