#pragma once
#include <string>
#include <vector>

namespace platform::device {

// Opening links with the platform: web pages, store pages and "mailto:" mail. The headless device
// records each link and never opens it.
class Links {
public:
    static void Open(const std::string& url);
    // ---- for tests ----
    static std::vector<std::string> Opened();
    static std::string LastOpened();  // "" when none
    static void Reset();
};

}  // namespace platform::device
