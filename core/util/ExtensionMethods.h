#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Transform;
}

namespace ZQV_Framework {

// Text and transform helpers. Each text helper returns a new text and leaves its argument unchanged.
class ExtensionMethods {
public:
    // One space before every upper-case letter but the first character. Empty text gives no text at all.
    static std::optional<std::string> SplitByCapital(std::string_view value);
    // "myVariable2Name" gives "My Variable 2 Name"; "ABCdef" stays "ABCdef".
    static std::string ToTitleCase(std::string_view value);
    // The first character in lower case, the rest unchanged.
    static std::string ToCamelCase(std::string_view value);
    // ToTitleCase in lower case, then one more space before every digit: "Level2" gives "level  2".
    static std::string ToTitleLowerCase(std::string_view value);
    // Upper-cases the first character and those after a space, drops single spaces: "hello world" gives
    // "HelloWorld"; a space survives only after another space.
    static std::string ToPascalCase(std::string_view value);

    // World position zero, world rotation identity, local scale one.
    static void GlobalReset(platform::Transform* transform);
    // Local position zero, local rotation identity, local scale one.
    static void LocalReset(platform::Transform* transform);

    // A member-wise copy of `obj` (referenced objects shared), or null for null.
    template <typename T>
    static std::unique_ptr<T> CloneObject(const T* obj) {
        return obj ? std::make_unique<T>(*obj) : nullptr;
    }
};

}  // namespace ZQV_Framework
