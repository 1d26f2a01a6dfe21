#pragma once
#include <string>
#include <string_view>

namespace platform {

// Invariant casing of UTF-8 text: ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string Trim(std::string_view text);
// A short, printable quote of any bytes for a log line: printable ASCII as it is, every other byte as \xNN,
// at most `most` bytes of the text (its end when `tail`, else its start), "..." marking what was cut.
std::string EscapedExcerpt(std::string_view text, size_t most, bool tail = false);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// UTF-8 helpers.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace platform
