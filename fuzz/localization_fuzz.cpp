// Localization tables: a language table of any text loads or is refused, and every text in it (with
// its references) expands within bounds.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/Resources.h"
#include "shell/localization/LanguageObject.h"
#include "shell/localization/Localization.h"

using Lexmere::LanguageObject;
using Lexmere::Localization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string text(fuzz::Text(data, size));
    platform::Resources::AddOverride("Lexmere/language_en", text);
    Localization::ResetForNewWorld();
    if (auto* language = platform::Resources::Load<LanguageObject>("Lexmere/language_en")) {
        (void)language->GetAllCharacters();
        for (const std::string& value : language->Values) {
            const std::string out = Localization::SubstituteVariables(value, language, {value});
            if (out.size() > Localization::MaxExpandedLength + value.size() * 2) std::abort();
        }
    }
    for (std::string_view key : {"GAME_TITLE", "MENU_LANGUAGE", "General_ShortDays"}) (void)Localization::Get(key, {text});
    (void)Localization::SubstituteVariables(text, {text});
    (void)Localization::BreakWithInvisibleSpaces(text, 7);
    return 0;
}
