/*
 * Maps text keys to positions and uses a position to read the same row from the language objects
 * and the parameters file. The index holds no texts itself: GetText and GetParameters fetch the
 * language objects and the parameters from the Localization singleton. The order of Keys and
 * Language is therefore data, and changing it changes which text or language a number means.
 */
#include "shell/localization/IndexObject.h"

#include <algorithm>

#include "platform/engine/AssetReader.h"
#include "platform/system/Log.h"
#include "shell/localization/LanguageObject.h"
#include "shell/localization/Localization.h"

namespace Lexmere {

NH_REGISTER_ASSET(IndexObject);

int IndexObject::IndexOf(std::string_view key) const {
    // A linear, case-sensitive search; a key listed twice answers with its first position.
    auto it = std::find(Keys.begin(), Keys.end(), key);
    return it == Keys.end() ? -1 : static_cast<int>(it - Keys.begin());
}

std::string IndexObject::GetKey(int index) const {
    return index < 0 || static_cast<size_t>(index) >= Keys.size() ? std::string() : Keys[static_cast<size_t>(index)];
}

std::optional<std::string> IndexObject::GetText(std::string_view key, bool fallbackOnly) const {
    int i = IndexOf(key);
    if (i < 0) return std::nullopt;
    Localization* settings = Localization::Instance();
    const LanguageObject* selected = settings ? settings->SelectedLanguageObject() : nullptr;
    const LanguageObject* fallback = settings ? settings->FallbackLanguageObject() : nullptr;
    // An empty text counts as missing here, because LanguageObject::GetText returns nothing for
    // it.
    std::optional<std::string> text = selected ? selected->GetText(i) : std::nullopt;
    if (text && !fallbackOnly) return text;
    std::optional<std::string> fallbackText = fallback ? fallback->GetText(i) : std::nullopt;
    // The warning depends on the selected language alone, so it is also logged with fallbackOnly
    // set when that language lacks the text.
    if (!text) {
        platform::Log::Warning("Could not find key " + std::string(key) + " for current language " +
                               std::to_string(settings ? settings->SelectedLanguage() : 0) + ". Falling back to " +
                               std::to_string(settings ? settings->FallbackLanguage() : 0) + " with " + fallbackText.value_or(""));
    }
    if (fallbackText) return fallbackText;
    return "[" + std::string(key) + "]";
}

const ParameterObject* IndexObject::GetParameters(std::string_view key) const {
    int i = IndexOf(key);
    Localization* settings = Localization::Instance();
    const ParametersObject* file = settings ? settings->ParametersFile() : nullptr;
    // The parameter file may have fewer rows than there are keys; a key past its end has no row.
    if (i < 0 || !file || static_cast<size_t>(i) >= file->parameters.size()) return nullptr;
    return &file->parameters[static_cast<size_t>(i)];
}

std::optional<std::string> IndexObject::GetParameter(std::string_view key, std::string_view name) const {
    const ParameterObject* row = GetParameters(key);
    // A row exists only if the singleton was found, so Instance() needs no null check here.
    const ParametersObject* file = row ? Localization::Instance()->ParametersFile() : nullptr;
    if (!file) return std::nullopt;
    auto it = std::find(file->keys.begin(), file->keys.end(), name);
    if (it == file->keys.end()) return std::nullopt;
    // The file's keys name the columns of each row. With keys {"color", "size"} and the row
    // {"red"}, "size" is column 1, which lies past the row's end, so the answer is nothing.
    size_t column = static_cast<size_t>(it - file->keys.begin());
    if (column >= row->parameters.size() || row->parameters[column].empty()) return std::nullopt;
    return row->parameters[column];
}

void IndexObject::AddLanguage() { Language.emplace_back(); }

void IndexObject::AddLanguage(std::string isoCode) {
    LanguageDefinition d;
    d.languageCode = std::move(isoCode);
    Language.push_back(std::move(d));
}

void IndexObject::AddLanguage(std::string isoCode, std::string name, std::string origName, std::string languageDirection,
                              std::string fontTTF, std::string fontSdf) {
    // The values follow the field order of LanguageDefinition, with {} standing for
    // languageHeader; reordering the struct's fields would shift them without a compile error.
    Language.push_back({std::move(isoCode), {}, std::move(name), std::move(origName), std::move(languageDirection),
                        std::move(fontTTF), std::move(fontSdf)});
}

bool IndexObject::AddKey(std::string key) {
    if (KeyExist(key)) {
        platform::Log::Info("Key " + key + " already exist");
        return false;
    }
    // Appended at the end so that existing positions, and with them the texts in the language
    // objects, stay valid.
    Keys.push_back(std::move(key));
    return true;
}

bool IndexObject::IsLineBreak(std::string_view text) { return text == "\r" || text == "\n"; }

void IndexObject::Read(const platform::AssetReader& r) {
    r.Read("Keys", Keys);
    // Cleared so that a second read replaces the languages instead of adding to them.
    Language.clear();
    r.ForEachRecord("Language", [this](const platform::AssetReader& d) {
        if (!d.IsRecord()) return;
        LanguageDefinition& l = Language.emplace_back();
        d.Read("languageCode", l.languageCode);
        d.Read("languageHeader", l.languageHeader);
        d.Read("languageEnName", l.languageEnName);
        d.Read("languageOrig", l.languageOrig);
        d.Read("languageDirection", l.languageDirection);
        d.Read("fontTTF", l.fontTTF);
        d.Read("fontSdf", l.fontSdf);
    });
}

}  // namespace Lexmere
