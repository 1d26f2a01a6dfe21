// Compiles a pattern once with PCRE2 and answers each query from that compiled code. Searches go
// through MatchAt, which copies the raw offsets into a Match that owns its text; FirstMatch calls
// it once, and Matches calls it in a loop that Replace and Split build on. A pattern that fails to
// compile leaves a null code and an error text, and the queries then act as if nothing matched.
// The width macro must come before pcre2.h, which uses it to pick the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/system/Regex.h"

#include <pcre2.h>

namespace platform {

// Returns a pointer into this match's Groups, so it must not outlive the match. An unknown name
// gives null, while a known group that took no part gives a group with Success false.
const Regex::Group* Regex::Match::Named(std::string_view name) const {
    for (auto& [n, i] : Names)
        if (n == name && i < Groups.size()) return &Groups[i];
    return nullptr;
}

Regex::Regex(std::string_view pattern, unsigned options) {
    // UTF makes the pattern and subject count as UTF-8 characters rather than bytes; UCP lets \w,
    // \d and \b go by Unicode properties, so that ñ is a word character.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (options & IgnoreCase) flags |= PCRE2_CASELESS;
    if (options & Multiline) flags |= PCRE2_MULTILINE;
    if (options & Singleline) flags |= PCRE2_DOTALL;
    int err = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &err, &offset, nullptr);
    if (!code) {
        PCRE2_UCHAR buf[256];
        pcre2_get_error_message(err, buf, sizeof buf);
        _error = std::string(reinterpret_cast<char*>(buf)) + " at offset " + std::to_string(offset);
        return;
    }
    _code = code;
    uint32_t count = 0, entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* entry = table + i * entrySize;
        // Each table entry starts with the group number in two bytes, high byte first, followed by
        // the zero-terminated name: bytes 0 and 1 before "key" mean group 1. The table belongs to
        // the compiled code, so the names are copied out.
        size_t index = (static_cast<size_t>(entry[0]) << 8) | entry[1];
        _names.emplace_back(reinterpret_cast<const char*>(entry + 2), index);
    }
}

Regex::~Regex() {
    if (_code) pcre2_code_free(static_cast<pcre2_code*>(_code));
}

// The source gives up its code pointer, so only one object frees it; the source then reports
// Valid() as false.
Regex::Regex(Regex&& o) noexcept : _code(o._code), _error(std::move(o._error)), _names(std::move(o._names)) { o._code = nullptr; }

Regex& Regex::operator=(Regex&& o) noexcept {
    // Without this test a self-move would free the code and then go on using it.
    if (this != &o) {
        if (_code) pcre2_code_free(static_cast<pcre2_code*>(_code));
        _code = o._code;
        o._code = nullptr;
        _error = std::move(o._error);
        _names = std::move(o._names);
    }
    return *this;
}

namespace {
// Match data sized for the pattern, freed with the scan that uses it.
struct MatchData {
    explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {}
    ~MatchData() { pcre2_match_data_free(data); }
    MatchData(const MatchData&) = delete;
    MatchData& operator=(const MatchData&) = delete;
    pcre2_match_data* data;
};
}  // namespace

// One match from `start`. The subject's UTF-8 is checked by the first call of a scan only (`checked`
// false); later calls of the same scan skip the check, which would otherwise cost the whole subject
// again for every match. Text that is not UTF-8 matches nothing.
Regex::Match Regex::MatchAt(std::string_view input, size_t start, void* matchData, bool checked) const {
    Match m;
    auto* code = static_cast<pcre2_code*>(_code);
    auto* data = static_cast<pcre2_match_data*>(matchData);
    const uint32_t options = checked ? PCRE2_NO_UTF_CHECK : 0;
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start, options, data, nullptr);
    // Negative results cover both no match and errors such as invalid UTF-8, and all of them come
    // back as an unsuccessful Match.
    if (rc <= 0) return m;
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    uint32_t pairs = pcre2_get_ovector_count(data);
    m.Success = true;
    m.Names = _names;
    m.Groups.reserve(pairs);
    for (uint32_t i = 0; i < pairs; ++i) {
        Group g;
        // rc is one more than the highest group that was set, and lower groups may still be unset.
        // For (a)|(b), matching "a" gives rc 2, so group 2 lies beyond it; matching "b" gives rc 3
        // with group 1 marked unset. Both keep an empty, unsuccessful entry, so group numbers stay
        // valid as indexes.
        if (i < static_cast<uint32_t>(rc) && ov[2 * i] != PCRE2_UNSET) {
            g.Success = true;
            g.Index = ov[2 * i];
            g.Length = ov[2 * i + 1] - ov[2 * i];
            g.Value = std::string(input.substr(g.Index, g.Length));
        }
        m.Groups.push_back(std::move(g));
    }
    m.Index = m.Groups[0].Index;
    m.Length = m.Groups[0].Length;
    m.Value = m.Groups[0].Value;
    return m;
}

Regex::Match Regex::FirstMatch(std::string_view input, size_t start) const {
    // A start equal to the size is allowed, because a pattern may match the empty text at the end.
    if (!_code || start > input.size()) return Match{};
    MatchData data(static_cast<pcre2_code*>(_code));
    return MatchAt(input, start, data.data, false);
}

bool Regex::IsMatch(std::string_view input) const { return FirstMatch(input).Success; }

std::vector<Regex::Match> Regex::Matches(std::string_view input) const {
    std::vector<Match> out;
    if (!_code) return out;
    MatchData data(static_cast<pcre2_code*>(_code));
    size_t pos = 0;
    bool checked = false;
    // The scan passes a start offset instead of cutting the input, so look-behind and ^ still see
    // what comes before. The end position is tried too: x* on the four bytes of "ñé" matches empty
    // at 0, 2 and 4.
    while (pos <= input.size()) {
        Match m = MatchAt(input, pos, data.data, checked);
        if (!m.Success) break;
        checked = true;  // a match means the subject passed the UTF-8 check
        size_t next = m.Index + m.Length;
        if (m.Length == 0) {
            // Step over one whole UTF-8 character after an empty match.
            next = m.Index + 1;
            while (next < input.size() && (static_cast<unsigned char>(input[next]) & 0xC0) == 0x80) ++next;
        }
        out.push_back(std::move(m));
        pos = next;
    }
    return out;
}

std::string Regex::Replace(std::string_view input, const std::function<std::string(const Match&)>& evaluator) const {
    std::string out;
    size_t last = 0;
    // Matches come in order and do not overlap, so copying the gap before each one and the tail
    // after the last keeps all other text. With no match the input comes back unchanged.
    for (const Match& m : Matches(input)) {
        out.append(input.substr(last, m.Index - last));
        out += evaluator(m);
        last = m.Index + m.Length;
    }
    out.append(input.substr(last));
    return out;
}

std::string Regex::Replace(std::string_view input, std::string_view rep) const {
    return Replace(input, [&](const Match& m) {
        std::string r;
        for (size_t i = 0; i < rep.size(); ++i) {
            if (rep[i] != '$' || i + 1 >= rep.size()) { r += rep[i]; continue; }
            char n = rep[i + 1];
            if (n == '$') { r += '$'; ++i; continue; }
            if (n >= '0' && n <= '9') {
                size_t idx = static_cast<size_t>(n - '0');
                size_t j = i + 2;
                // A second digit counts only if that group exists. With two groups, $12 means
                // group 1 followed by a literal 2.
                if (j < rep.size() && rep[j] >= '0' && rep[j] <= '9' && idx * 10 + static_cast<size_t>(rep[j] - '0') < m.Groups.size()) {
                    idx = idx * 10 + static_cast<size_t>(rep[j] - '0');
                    ++j;
                }
                if (idx < m.Groups.size()) { r += m.Groups[idx].Value; i = j - 1; continue; }
            }
            if (n == '{') {
                size_t close = rep.find('}', i + 2);
                if (close != std::string_view::npos) {
                    std::string name(rep.substr(i + 2, close - i - 2));
                    if (const Group* g = m.Named(name)) { r += g->Value; i = close; continue; }
                }
            }
            // A reference that names no group stays in the text: the dollar sign is copied here
            // and the loop then copies the rest.
            r += '$';
        }
        return r;
    });
}

std::vector<std::string> Regex::Split(std::string_view input) const {
    std::vector<std::string> out;
    size_t last = 0;
    for (const Match& m : Matches(input)) {
        // An empty match at either end would only add an empty piece. Splitting "ñé" on x*
        // therefore cuts at byte 2 alone and gives "ñ" and "é". Two separators side by side do
        // yield an empty piece between them.
        if (m.Length == 0 && (m.Index == 0 || m.Index == input.size())) continue;
        out.emplace_back(input.substr(last, m.Index - last));
        last = m.Index + m.Length;
    }
    out.emplace_back(input.substr(last));
    return out;
}

std::string Regex::Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': case '*': case '+': case '?': case '|': case '{': case '}': case '[': case ']':
            // Space and # are special only in extended mode, and escaping them keeps the result
            // literal there as well.
            case '(': case ')': case '^': case '$': case '.': case '#': case ' ':
                out += '\\';
                out += c;
                break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Regex::IsMatch(std::string_view input, std::string_view pattern, unsigned options) {
    // The pattern is compiled and freed on each call, so a caller that tests many texts does
    // better to keep a Regex object.
    return Regex(pattern, options).IsMatch(input);
}

std::string Regex::Replace(std::string_view input, std::string_view pattern, std::string_view replacement, unsigned options) {
    return Regex(pattern, options).Replace(input, replacement);
}

}  // namespace platform
