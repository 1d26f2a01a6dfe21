#pragma once
#include <string_view>

namespace ZQV_Framework {

// Booleans over the stored preferences, stored as the integers 1 and 0.
class AdvancedPrefs {
public:
    static void SetBool(std::string_view key, bool value);
    // True exactly when the integer stored under `key` is 1; the default decides when nothing is stored.
    static bool GetBool(std::string_view key, bool defaultValue = false);
};

}  // namespace ZQV_Framework
