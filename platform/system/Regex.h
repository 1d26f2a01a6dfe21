#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Regular expressions over UTF-8 text (Perl syntax: look-ahead, look-behind, named groups).
// Positions and lengths are byte offsets. Callers escape names they put into a pattern with Escape.
class Regex {
public:
    enum Options : unsigned { None = 0, IgnoreCase = 1, Multiline = 2, Singleline = 4 };

    struct Group {
        bool Success = false;
        size_t Index = 0;
        size_t Length = 0;
        std::string Value;
    };
    struct Match {
        bool Success = false;
        size_t Index = 0;
        size_t Length = 0;
        std::string Value;
        std::vector<Group> Groups;  // Groups[0] is the whole match
        std::vector<std::pair<std::string, size_t>> Names;  // named group -> index
        const Group* Named(std::string_view name) const;
    };

    Regex(std::string_view pattern, unsigned options = None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // False (and the error text) when the pattern did not compile; matching then finds nothing.
    bool Valid() const { return _code != nullptr; }
    const std::string& ErrorText() const { return _error; }

    bool IsMatch(std::string_view input) const;
    Match FirstMatch(std::string_view input, size_t start = 0) const;
    std::vector<Match> Matches(std::string_view input) const;
    // Replacement text: $0..$99, ${name}, $$.
    std::string Replace(std::string_view input, std::string_view replacement) const;
    std::string Replace(std::string_view input, const std::function<std::string(const Match&)>& evaluator) const;
    std::vector<std::string> Split(std::string_view input) const;

    static std::string Escape(std::string_view text);
    static bool IsMatch(std::string_view input, std::string_view pattern, unsigned options = None);
    static std::string Replace(std::string_view input, std::string_view pattern, std::string_view replacement,
                               unsigned options = None);

private:
    Match MatchAt(std::string_view input, size_t start, void* matchData, bool checked) const;
    void* _code = nullptr;  // pcre2_code_8
    std::string _error;
    std::vector<std::pair<std::string, size_t>> _names;
};

}  // namespace platform
