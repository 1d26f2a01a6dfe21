#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace platform {

// One argument of a composite format, with the runtime's text form of its value.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(bool v) : _v(v) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : _v(static_cast<int64_t>(v)) {}
    FormatArg(char v) : _v(std::string(1, v)) {}
    FormatArg(double v) : _v(v) {}
    FormatArg(float v) : _v(v) {}
    FormatArg(const char* v) : _v(std::string(v ? v : "")) {}
    FormatArg(std::string v) : _v(std::move(v)) {}
    FormatArg(std::string_view v) : _v(std::string(v)) {}
    FormatArg(DateTime v) : _v(v) {}
    FormatArg(TimeSpan v) : _v(v) {}
    template <typename T>
        requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; } &&
                 (!std::same_as<T, DateTime>) && (!std::same_as<T, TimeSpan>)
    FormatArg(const T& v) : _v(v.ToString()) {}

    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::monostate, bool, int64_t, double, float, std::string, DateTime, TimeSpan> _v;
};

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Composite formatting: "{0}", "{1:F2}", "{0,-8}", "{{" and "}}". Throws FormatError on a malformed
// format or a missing argument.
std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args);
// The same, returning nothing instead of throwing.
std::optional<std::string> TryFormatComposite(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatComposite(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace platform
