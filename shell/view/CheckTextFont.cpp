/*
 * Compares text with a font's character table and logs the component's lists of missing
 * characters. FindMissingChars works on its arguments alone and returns its result without storing
 * it in those lists; ToText turns such a result back into readable text for the log.
 */
#include "shell/view/CheckTextFont.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"
#include "shell/localization/FontAssets.h"

std::vector<char32_t> CheckTextFont::FindMissingChars(std::string_view chars, const Lexmere::SdfFontAsset* font) {
    if (!font) {
        platform::Log::Error("[CheckTextFont] There is no font to check the characters against.");
        // The result is also empty when nothing is missing, so only the log entry tells the two
        // cases apart.
        return {};
    }
    std::vector<char32_t> missing;
    // Searching the result itself removes repeats and keeps the order: for "abca" and a font
    // lacking a and c, it gives a, then c.
    for (char32_t c : platform::DecodeUtf8(chars))
        if (!font->HasCharacter(c) && std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    return missing;
}

std::string CheckTextFont::ToText(const std::vector<char32_t>& chars) { return platform::EncodeUtf8(std::u32string(chars.begin(), chars.end())); }

void CheckTextFont::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("fontCN", fontCN);
    reader.ReadAsset("fontJP", fontJP);
    reader.ReadAsset("fontKO", fontKO);
    reader.ReadAsset("fontORG", fontORG);
    reader.ReadAsset("fontRU", fontRU);
    reader.ReadAsset("fontTH", fontTH);
    reader.ReadAsset("fontVT", fontVT);
    reader.ReadAsset("tempFont", tempFont);
}

void CheckTextFont::Start() {
    const std::pair<const char*, std::vector<char32_t>*> lists[] = {
        {"China: ", &missingCharsCN},    {"Japan: ", &missingCharsJP},   {"Korean: ", &missingCharsKO},
        {"Original: ", &missingCharsORG}, {"Russian: ", &missingCharsRU}, {"Thai: ", &missingCharsTH},
        {"Vietnamese: ", &missingCharsVT}};
    // The table holds pointers, so this empties the members themselves, and the lines logged next
    // show only their labels.
    for (auto& [label, list] : lists) list->clear();
    for (auto& [label, list] : lists) platform::Log::Info(label + ToText(*list));
}

NH_REGISTER_COMPONENT(CheckTextFont);
