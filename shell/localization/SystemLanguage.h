#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Lexmere {

// The device's system languages, by the names stored preferences and scene data use.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
    Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};

std::string_view SystemLanguageName(SystemLanguage language);
// The language of a name (exact letter case); nothing for any other text.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);
// The language code of the legacy language preference (Hindi and Unknown give "en").
std::string SystemLanguageCode(SystemLanguage language);

}  // namespace Lexmere
