#include "platform/system/JsonGlue.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace platform {
namespace {
template <typename J>
const J* Find(const J& o, std::string_view key) {
    if (!o.is_object()) return nullptr;
    auto it = o.find(std::string(key));
    if (it != o.end()) return &*it;
    std::string lower = ToLowerInvariant(key);
    for (auto i = o.begin(); i != o.end(); ++i)
        if (ToLowerInvariant(i.key()) == lower) return &*i;
    return nullptr;
}
template <typename J>
J ParseOrDiscarded(std::string_view text) {
    if (auto deep = JsonDepthError(text)) {
        Log::Error("[Json] " + *deep);
        return J(J::value_t::discarded);
    }
    return J::parse(text.begin(), text.end(), nullptr, false);
}

template <typename J>
std::optional<J> Parse(std::string_view text, std::string* error) {
    if (auto deep = JsonDepthError(text)) {
        if (error) *error = *deep;
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Bytes written as they stand: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// Whether the 8 bytes at `p` are all plain (none below 0x20, a quote, a backslash or 0x80 and above), a
// word at a time: each test is exact for the word as a whole.
bool PlainWord(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const std::uint64_t quote = w ^ (kOnes * '"'), backslash = w ^ (kOnes * '\\');
    const std::uint64_t below = (w - kOnes * 0x20) & ~w;
    const std::uint64_t quotes = (quote - kOnes) & ~quote, backslashes = (backslash - kOnes) & ~backslash;
    return ((below | quotes | backslashes | w) & kHighs) == 0;
}

// The length of the well-formed UTF-8 sequence that starts at `p` with a byte of 0x80 or more, 0 when
// it is ill-formed (overlong forms, surrogates and code points past U+10FFFF included).
size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const size_t left = static_cast<size_t>(end - p);
    auto cont = [&](size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) { return i < left && p[i] >= lo && p[i] <= hi; };
    const unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const bool second = c == 0xE0 ? cont(1, 0xA0) : c == 0xED ? cont(1, 0x80, 0x9F) : cont(1);
        return second && cont(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const bool second = c == 0xF0 ? cont(1, 0x90) : c == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1);
        return second && cont(2) && cont(3) ? 4 : 0;
    }
    return 0;
}
}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    // Two passes: the first checks the UTF-8 and counts what the escapes add, the second writes the
    // whole quoted text into room made once (a save's text is mostly short runs between quotes).
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    size_t extra = 0;
    for (const auto* p = begin; p < end;) {
        if (end - p >= 8 && PlainWord(p)) {
            p += 8;
            continue;
        }
        const unsigned char c = *p;
        if (kPlain[c]) {
            ++p;
            continue;
        }
        if (c >= 0x80) {
            const size_t n = Utf8Length(p, end);
            if (n == 0) {
                // nlohmann's replacement rules for bad bytes are its own: it writes the whole text.
                out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
                return;
            }
            p += n;
            continue;
        }
        switch (c) {
            case '"':
            case '\\':
            case '\b':
            case '\t':
            case '\n':
            case '\f':
            case '\r': extra += 1; break;
            default: extra += 5;  // \u00XX
        }
        ++p;
    }
    const size_t start = out.size();
    out.resize(start + text.size() + extra + 2);
    char* w = out.data() + start;
    *w++ = '"';
    if (extra == 0) {
        std::memcpy(w, text.data(), text.size());
        w += text.size();
    } else {
        static constexpr char digits[] = "0123456789abcdef";
        for (const auto* p = begin; p < end; ++p) {
            if (end - p >= 8 && PlainWord(p)) {
                std::memcpy(w, p, 8);
                w += 8;
                p += 7;
                continue;
            }
            const unsigned char c = *p;
            if (kPlain[c] || c >= 0x80) {
                *w++ = static_cast<char>(c);
                continue;
            }
            *w++ = '\\';
            switch (c) {
                case '"': *w++ = '"'; break;
                case '\\': *w++ = '\\'; break;
                case '\b': *w++ = 'b'; break;
                case '\t': *w++ = 't'; break;
                case '\n': *w++ = 'n'; break;
                case '\f': *w++ = 'f'; break;
                case '\r': *w++ = 'r'; break;
                default:
                    *w++ = 'u';
                    *w++ = '0';
                    *w++ = '0';
                    *w++ = digits[c >> 4];
                    *w++ = digits[c & 0xF];
            }
        }
    }
    *w = '"';
}

std::optional<std::string> JsonDepthError(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return "The JSON text nests deeper than " + std::to_string(kMaxJsonDepth) + " levels (at byte " + std::to_string(i) +
                       "); it is not read.";
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

Json ParseJsonOrDiscarded(std::string_view t) { return ParseOrDiscarded<Json>(t); }
OrderedJson ParseOrderedJsonOrDiscarded(std::string_view t) { return ParseOrDiscarded<OrderedJson>(t); }
Json ParseJsonOrThrow(std::string_view text) {
    if (auto deep = JsonDepthError(text)) throw std::runtime_error(*deep);
    return Json::parse(text.begin(), text.end());
}

const Json* FindMember(const Json& o, std::string_view key) { return Find(o, key); }
const OrderedJson* FindMember(const OrderedJson& o, std::string_view key) { return Find(o, key); }
std::optional<Json> TryParseJson(std::string_view t, std::string* e) { return Parse<Json>(t, e); }
std::optional<OrderedJson> TryParseOrderedJson(std::string_view t, std::string* e) { return Parse<OrderedJson>(t, e); }

}  // namespace platform
