/*
 * Splits, escapes, resolves and compares http and https addresses as plain text, with no state
 * between calls. Parse brings an address to a common form (lower-case scheme and host, explicit
 * port, path starting with "/"), and Resolve and MakeRelative build on that form. Both run paths
 * through RemoveDotSegments, so encoded dots count as dots before anything is joined or compared.
 * Escaping and the two field joiners share one encoder, which differs only in how it writes a
 * blank.
 */
#include "platform/net/Url.h"

#include <cctype>
#include <vector>

#include "platform/system/NumberFormat.h"

namespace platform::net {
namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}
// Works byte by byte, so a multi-byte UTF-8 character becomes several %XX groups. The bytes are
// unsigned, which keeps c >> 4 within 0 to 15 as an index: "/" (0x2F) gives "%2F".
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
// A path segment that means "this folder" or "the folder above", as written or percent-encoded.
bool IsDot(std::string_view segment) { return segment == "." || segment == "%2e" || segment == "%2E"; }
bool IsDotDot(std::string_view segment) {
    // The shortest spelling, "..", has 2 characters and the longest, "%2e%2e", has 6.
    if (segment.size() < 2 || segment.size() > 6) return false;
    std::string lower;
    for (char c : segment) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == ".." || lower == ".%2e" || lower == "%2e." || lower == "%2e%2e";
}

// RFC 3986 5.2.4 over an absolute path ("/a/b/../c" is "/c"); ".." at the root stays at the root.
std::string RemoveDotSegments(std::string_view path) {
    // Kept segments are views into path. "/a/b/.." keeps only "a" and ends in a folder, giving
    // "/a/"; "/a/b/" keeps a last empty segment, which brings back its closing slash.
    std::vector<std::string_view> out;
    size_t start = 1;  // past the leading "/"
    bool endsInFolder = false;
    // start may equal the size: that is the empty segment after a closing slash, or the whole of
    // "/".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const bool last = slash == std::string_view::npos;
        if (IsDot(segment)) {
            endsInFolder = last;
        } else if (IsDotDot(segment)) {
            if (!out.empty()) out.pop_back();
            endsInFolder = last;
        } else {
            out.push_back(segment);
            endsInFolder = false;
        }
        if (last) break;
        start = slash + 1;
    }
    std::string result;
    for (std::string_view s : out) {
        result += '/';
        result += s;
    }
    if (endsInFolder || result.empty()) result += '/';
    return result;
}

struct PathQuery {
    std::string path, query;  // query with its "?", or empty
};
// The "?" stays with the query, so path + query gives the text back whether or not there is a
// query.
PathQuery SplitPathQuery(std::string_view pathAndQuery) {
    size_t q = pathAndQuery.find('?');
    if (q == std::string_view::npos) return {std::string(pathAndQuery), {}};
    return {std::string(pathAndQuery.substr(0, q)), std::string(pathAndQuery.substr(q))};
}

std::string Join(const QueryFields& fields, bool form) {
    std::string out;
    for (const auto& [k, v] : fields) {
        // Even an empty key and value add "=", so out is empty only before the first field.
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
    // In "[::1]" the last colon comes before the bracket and belongs to the address, so there is
    // no port. The brackets stay in the host, which lets Origin write a valid address again.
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

// Decodes once, left to right, and never looks at its own output again: "%252F" gives "%2F", not
// "/". A cut-off "%4" or a bad "%4g" is copied through.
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

std::optional<std::string> Url::Resolve(std::string_view base, std::string_view reference) {
    auto from = Parse(base);
    if (!from) return std::nullopt;
    std::string_view ref = reference.substr(0, reference.find('#'));
    std::string target;
    if (ref.find("://") != std::string_view::npos && ref.find("://") < ref.find_first_of("/?")) {
        target = std::string(ref);
    } else if (ref.rfind("//", 0) == 0) {
        target = from->scheme + ":" + std::string(ref);
    } else {
        const PathQuery at = SplitPathQuery(from->pathAndQuery);
        PathQuery r = SplitPathQuery(ref);
        std::string path;
        // A reference with no path keeps the base's path, and its query too unless it brings one.
        if (r.path.empty()) {
            path = at.path;
            if (r.query.empty()) r.query = at.query;
        } else if (r.path[0] == '/') {
            path = r.path;
        } else {
            // Drops the base's file name: "/a/b" with "c" gives "/a/c". The query stays apart from
            // the path, so dots inside it are not taken for segments.
            path = at.path.substr(0, at.path.rfind('/') + 1) + r.path;
        }
        std::string resolved = from->Origin() + RemoveDotSegments(path) + r.query;
        if (!Parse(resolved)) return std::nullopt;
        return resolved;
    }
    auto to = Parse(target);
    if (!to) return std::nullopt;
    const PathQuery p = SplitPathQuery(to->pathAndQuery);
    return to->Origin() + RemoveDotSegments(p.path) + p.query;
}

std::optional<std::string> Url::MakeRelative(std::string_view base, std::string_view url) {
    auto from = Parse(base);
    auto to = Parse(url);
    if (!from || !to || from->Origin() != to->Origin()) return std::nullopt;
    const std::string basePath = RemoveDotSegments(SplitPathQuery(from->pathAndQuery).path);
    const PathQuery target = SplitPathQuery(to->pathAndQuery);
    const std::string targetPath = RemoveDotSegments(target.path);
    // Folders of the base (its last segment is a file name or empty) and segments of the target.
    auto segments = [](std::string_view path) {
        std::vector<std::string_view> out;
        size_t start = 1;
        while (true) {
            size_t slash = path.find('/', start);
            out.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
            if (slash == std::string_view::npos) break;
            start = slash + 1;
        }
        return out;
    };
    // The segments are views into basePath and targetPath, which must stay alive and unchanged.
    // There is always at least one, so pop_back has something to remove.
    std::vector<std::string_view> folders = segments(basePath);
    folders.pop_back();
    const std::vector<std::string_view> parts = segments(targetPath);
    // The target's last segment is never counted as shared, so a name remains to point at: from
    // "/a/b/page" to "/a/b" gives "../b".
    size_t common = 0;
    while (common < folders.size() && common + 1 < parts.size() && folders[common] == parts[common]) ++common;
    std::string relative;
    for (size_t i = common; i < folders.size(); ++i) relative += "../";
    for (size_t i = common; i < parts.size(); ++i) {
        relative += parts[i];
        if (i + 1 < parts.size()) relative += '/';
    }
    // Decoding comes last, after the split, so an encoded slash cannot add a segment to the
    // comparison. A "+" in the query stays a plus.
    return Unescape(relative + target.query);
}

std::string Url::Query(const QueryFields& fields) { return Join(fields, false); }
std::string Url::FormBody(const QueryFields& fields) { return Join(fields, true); }

}  // namespace platform::net
