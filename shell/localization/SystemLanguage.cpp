/*
 * Translates between a language value, its name and a short code through one constant table. The
 * three lookups scan that table from the top and stop at the first match, so a new language needs
 * one row here besides its enumerator. The two lookups that start from a language value have a
 * default to return, while parsing a name can come back empty.
 */
#include "shell/localization/SystemLanguage.h"

#include <array>

namespace Lexmere {

namespace {
// One row of the table. The views point at string literals, so the name SystemLanguageName returns
// stays valid for the whole run.
struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;
};
// The size is written out and must follow the rows: a 44th row does not compile until it is
// raised. Codes are not unique, since English, Hindi and Unknown share "en", so a code cannot be
// turned back into one language.
constexpr std::array<Entry, 43> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},   {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},         {SystemLanguage::Belarusian, "Belarusian", "by"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},   {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},       {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},         {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},       {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},       {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},         {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},           {SystemLanguage::Hebrew, "Hebrew", "iw"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},   {SystemLanguage::Indonesian, "Indonesian", "in"},
    {SystemLanguage::Italian, "Italian", "it"},       {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},         {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"}, {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},         {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},     {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"}, {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},   {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},       {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},       {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"}, {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-Hant"}, {SystemLanguage::Hindi, "Hindi", "en"},
    {SystemLanguage::Unknown, "Unknown", "en"},
}};
}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.name;
    // Reached only for a value without a row, such as an integer cast to the enum; Unknown itself
    // is found in the table.
    return "Unknown";
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    // The name "Unknown" gives SystemLanguage::Unknown, which is a different answer from the empty
    // result for an unlisted name such as "english".
    for (const Entry& e : kLanguages)
        if (e.name == name) return e.language;
    return std::nullopt;
}

std::string SystemLanguageCode(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return std::string(e.code);
    return "en";
}

}  // namespace Lexmere
