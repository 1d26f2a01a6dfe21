#pragma once
#include <string>

namespace platform::device {

// The system clipboard (kept in memory: the headless device has no other application).
class Clipboard {
public:
    static std::string Text();
    static void SetText(std::string text);
    static void Reset();
};

}  // namespace platform::device
