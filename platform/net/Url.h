#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using QueryFields = std::vector<std::pair<std::string, std::string>>;

// Address text helpers.
class Url {
public:
    struct Parts {
        std::string scheme;      // "http" or "https"
        std::string host;
        int port = 0;            // the scheme's default when the address has none
        std::string pathAndQuery;  // "/" at least
        std::string Origin() const;  // "scheme://host:port"
    };
    // None when the address is not an absolute http or https address.
    static std::optional<Parts> Parse(std::string_view url);

    // Percent-encoding of a query component or path segment: letters, digits, "-", "_", ".", "~"
    // stay; every other byte becomes %XX (upper-case hexadecimal).
    static std::string Escape(std::string_view text);
    // Form encoding (application/x-www-form-urlencoded): as Escape, but a blank becomes "+".
    static std::string EscapeForm(std::string_view text);
    // Decodes %XX sequences (and, when `plusIsSpace`, "+" as a blank); malformed sequences stay as they are.
    static std::string Unescape(std::string_view text, bool plusIsSpace = false);
    // "a=1&b=2" from ordered fields, each key and value escaped.
    static std::string Query(const QueryFields& fields);
    static std::string FormBody(const QueryFields& fields);
};

}  // namespace platform::net
