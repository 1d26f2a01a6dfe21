/*
 * Parses a mail address with small readers that take the text and a position and move the position
 * past what they accept. TryParse trims blanks, tells the bracketed form from the bare one by the
 * last character, and hands the address part to AddrSpec. A reader may succeed before the end of
 * the text, so TryParse compares the position with the length afterwards; that check is what
 * rejects trailing characters.
 */
#include "platform/system/MailAddress.h"

#include <cstring>

namespace platform {
namespace {
bool IsAtext(unsigned char c) {
    if (c >= 0x80) return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // strchr also matches the terminating zero of its string, so a NUL byte has to be ruled out
    // first.
    return c != 0 && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr;
}
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one piece at `pos` and moves past it; false, with `pos` unspecified, when there is none.
bool DotAtom(std::string_view s, size_t& pos) {
    size_t atomStart = pos;
    while (true) {
        while (pos < s.size() && IsAtext(static_cast<unsigned char>(s[pos]))) ++pos;
        if (pos == atomStart) return false;  // empty atom: leading, doubled or trailing dot
        if (pos < s.size() && s[pos] == '.') {
            // The next atom must begin right after the dot: in "a..b" the scan stops at once on
            // the second dot, `pos` equals `atomStart`, and the text is refused.
            atomStart = ++pos;
            continue;
        }
        return true;
    }
}

// `unquoted` receives the content without the outer quotes and with each backslash pair reduced to
// its second character. After a failure it may hold part of the text.
bool QuotedString(std::string_view s, size_t& pos, std::string* unquoted = nullptr) {
    if (pos >= s.size() || s[pos] != '"') return false;
    for (++pos; pos < s.size(); ++pos) {
        const unsigned char c = static_cast<unsigned char>(s[pos]);
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\') {
            if (++pos >= s.size()) return false;
            const unsigned char q = static_cast<unsigned char>(s[pos]);
            if (q < 0x20 && q != '\t') return false;
            if (unquoted) *unquoted += static_cast<char>(q);
            continue;
        }
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;  // control characters and line breaks
        if (unquoted) *unquoted += static_cast<char>(c);
    }
    return false;  // unterminated
}

bool DomainLiteral(std::string_view s, size_t& pos) {
    if (pos >= s.size() || s[pos] != '[') return false;
    for (++pos; pos < s.size(); ++pos) {
        const unsigned char c = static_cast<unsigned char>(s[pos]);
        if (c == ']') {
            ++pos;
            return true;
        }
        if (c == '[' || c == '\\' || c < 0x21 || c == 0x7F) return false;
    }
    return false;
}

// addr-spec at `pos`: fills user and host.
bool AddrSpec(std::string_view s, size_t& pos, std::string& user, std::string& host) {
    const size_t start = pos;
    // Reads s[pos] unchecked, so the caller must pass a non-empty rest; TryParse refuses empty
    // text before both calls.
    if (!(s[pos] == '"' ? QuotedString(s, pos) : DotAtom(s, pos))) return false;
    user = std::string(s.substr(start, pos - start));
    if (pos >= s.size() || s[pos] != '@') return false;
    const size_t hostStart = ++pos;
    if (pos >= s.size()) return false;
    if (!(s[pos] == '[' ? DomainLiteral(s, pos) : DotAtom(s, pos))) return false;
    host = std::string(s.substr(hostStart, pos - hostStart));
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<MailAddress> MailAddress::TryParse(std::string_view text) {
    const std::string_view s = Trim(text);
    if (s.empty()) return std::nullopt;
    MailAddress a;
    size_t pos = 0;
    // No bare address can end in ">", which is neither an atom character nor the end of a literal,
    // so the last character settles the form.
    if (s.back() == '>') {
        // "display name <addr-spec>": the name is a quoted string or plain words.
        const size_t open = s.rfind('<');
        if (open == std::string_view::npos) return std::nullopt;
        std::string_view name = Trim(s.substr(0, open));
        if (!name.empty() && name.front() == '"') {
            size_t at = 0;
            std::string unquoted;
            if (!QuotedString(name, at, &unquoted) || at != name.size()) return std::nullopt;
            a._displayName = unquoted;
        } else {
            for (char c : name)
                if (c == '"' || c == '<' || c == '>' || c == '@' || c == '\r' || c == '\n') return std::nullopt;
            a._displayName = std::string(name);
        }
        const std::string_view inner = s.substr(open + 1, s.size() - open - 2);
        if (inner.empty() || !AddrSpec(inner, pos, a._user, a._host) || pos != inner.size()) return std::nullopt;
    } else {
        if (!AddrSpec(s, pos, a._user, a._host) || pos != s.size()) return std::nullopt;
    }
    a._address = a._user + "@" + a._host;
    return a;
}

}  // namespace platform
