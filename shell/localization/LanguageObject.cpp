/*
 * Holds one language's texts by key position and reads them from content. GetText turns an empty
 * or absent entry into nothing, which lets IndexObject fall back to another language.
 */
#include "shell/localization/LanguageObject.h"

#include <unordered_set>

#include "platform/engine/AssetReader.h"
#include "platform/system/TextCase.h"

namespace Lexmere {

NH_REGISTER_ASSET(LanguageObject);

std::optional<std::string> LanguageObject::GetText(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= Values.size() || Values[static_cast<size_t>(i)].empty()) return std::nullopt;
    return Values[static_cast<size_t>(i)];
}

std::string LanguageObject::GetAllTexts() const {
    std::string out;
    for (const std::string& v : Values) out += v;
    return out;
}

std::string LanguageObject::GetAllCharacters() const {
    // Remembers the code points already written. The texts "Hello" and "Hey" give "Heloy".
    std::unordered_set<char32_t> seen;
    std::string out;
    // Decoding first keeps a multi-byte character whole; going through bytes would split it.
    for (char32_t c : platform::DecodeUtf8(GetAllTexts()))
        if (seen.insert(c).second) platform::AppendUtf8(out, c);
    return out;
}

void LanguageObject::Read(const platform::AssetReader& r) {
    r.Read("index", index);
    r.Read("languageCode", languageCode);
    r.Read("languageHeader", languageHeader);
    r.Read("language", language);
    r.Read("languageOrig", languageOrig);
    r.Read("languageDirection", languageDirection);
    r.Read("fontTTF", fontTTF);
    r.Read("fontSdf", fontSdf);
    r.Read("Values", Values);
}

}  // namespace Lexmere
