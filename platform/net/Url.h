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
    // The absolute address a reference leads to from `base` (RFC 3986): an absolute address, "//host/path",
    // "/path", "path" or "?query" against the base's folder, with "." and ".." segments removed (written
    // plainly or percent-encoded, "%2e%2e"), never above the root; the fragment dropped. None when the
    // base or the result is not an http or https address.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view reference);
    // The reference that leads from `base` to `url` (both absolute, same origin; none otherwise): the
    // path from the base's folder, ".." for each folder up, with the url's query, then unescaped. Dot
    // segments are removed first, so "%2e%2e" in the url reads as ".." and shows as leaving the folder.
    static std::optional<std::string> MakeRelative(std::string_view base, std::string_view url);
    // "a=1&b=2" from ordered fields, each key and value escaped.
    static std::string Query(const QueryFields& fields);
    static std::string FormBody(const QueryFields& fields);
};

}  // namespace platform::net
