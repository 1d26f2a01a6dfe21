#include "platform/net/Url.h"

#include "platform/system/NumberFormat.h"

namespace platform::net {
namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}
std::string EscapeWith(std::string_view text, bool form) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else if (form && c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::string Join(const QueryFields& fields, bool form) {
    std::string out;
    for (const auto& [k, v] : fields) {
        if (!out.empty()) out += '&';
        out += EscapeWith(k, form) + "=" + EscapeWith(v, form);
    }
    return out;
}
}  // namespace

std::string Url::Parts::Origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC 12 reports an overlapping copy inside std::string's own code that cannot happen (-Wrestrict, Release only).
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::optional<Url::Parts> Url::Parse(std::string_view url) {
    Parts p;
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    p.scheme = std::string(url.substr(0, sep));
    for (auto& c : p.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (p.scheme != "http" && p.scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(sep + 3);
    size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    p.pathAndQuery = pathStart == std::string_view::npos ? "/" : std::string(rest.substr(pathStart));
    if (size_t hash = p.pathAndQuery.find('#'); hash != std::string::npos) p.pathAndQuery.erase(hash);
    if (p.pathAndQuery.empty() || p.pathAndQuery[0] != '/') p.pathAndQuery.insert(0, "/");
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in addresses
    // A port follows the last colon, outside the brackets of an IPv6 address ("[::1]:8080").
    size_t colon = authority.rfind(':');
    if (size_t close = authority.rfind(']'); close != std::string_view::npos && colon != std::string_view::npos && colon < close)
        colon = std::string_view::npos;
    if (colon != std::string_view::npos) {
        auto port = TryParseInt(authority.substr(colon + 1));
        if (!port || *port <= 0 || *port > 65535) return std::nullopt;
        p.port = *port;
        authority = authority.substr(0, colon);
    } else {
        p.port = p.scheme == "https" ? 443 : 80;
    }
    if (authority.empty()) return std::nullopt;
    p.host = std::string(authority);
    for (auto& c : p.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return p;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::string Url::Escape(std::string_view text) { return EscapeWith(text, false); }
std::string Url::EscapeForm(std::string_view text) { return EscapeWith(text, true); }

std::string Url::Unescape(std::string_view text, bool plusIsSpace) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

std::string Url::Query(const QueryFields& fields) { return Join(fields, false); }
std::string Url::FormBody(const QueryFields& fields) { return Join(fields, true); }

}  // namespace platform::net
