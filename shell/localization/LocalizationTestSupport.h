/*
 * Builds a complete set of localization assets as JSON and gives tests a fixture that loads it.
 * AddTestContent registers the language sheets, index, fonts, parameters and settings under the
 * resource paths by which they refer to each other. The fixture adds this content and replaces the
 * platform's language report with its own field. Nothing is loaded until a test first asks for the
 * Localization instance, so stored preferences and the detected language must be set before that.
 */
#pragma once
// Shared by the localization tests: a small settings asset with four languages, put in memory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/localization/LanguageDetect.h"
#include "shell/localization/Localization.h"

namespace loctest {

// The order matters: a language's values and the parameter rows are matched to these keys by
// position. A new key needs a value at the same position in the language lists below, or the later
// texts shift to the wrong keys.
inline const std::vector<std::string> kKeys{"HELLO", "ONLY_EN", "EMPTY", "NESTED", "SELF", "TWICE", "ARGS",
                                            "FORMAT", "BAD_FORMAT", "LANGUAGE_EN", "MENU_LANGUAGE_THIS"};

// Languages: 0 en (fallback), 1 pt,pt-BR, 2 ar (rtl), 3 a sheet whose code was never filled ("RTL" in capitals).
inline void AddTestContent(platform::testkit::World& world, int selectedLanguage = -1, std::vector<int> supported = {}) {
    using nlohmann::json;
    // Gives the paths as project files, with the folders before "Resources/" and an extension,
    // while the fonts are registered below as "T/Fonts/Latin/Body". The code under test has to
    // turn one form into the other to find them.
    auto font = [](const std::string& family, const std::string& name) {
        return std::make_pair("Assets/Fonts/Resources/T/Fonts/" + family + "/" + name + ".ttf",
                              "Assets/Fonts/Resources/T/Fonts/" + family + "/" + name + " SDF.asset");
    };
    struct Lang {
        std::string code, en, orig, dir, family, name;
        std::vector<std::string> values;
    };
    // A language's position here is its index. ONLY_EN has a text in English alone and EMPTY has
    // none anywhere, which tells the fallback text apart from the bracketed key. SELF and TWICE
    // refer to themselves in English and Portuguese.
    std::vector<Lang> langs{
        {"en", "English", "English", "ltr", "Latin", "Body",
         {"Hello", "Only English", "", "{%HELLO}, {$1}!", "a{%SELF}", "{%TWICE}{%TWICE}", "{$1} and {$2}", "{0} coins",
          "{0 coins", "English", "English"}},
        {"pt,pt-BR", "Portuguese", "Português", "ltr", "Latin", "Body",
         {"Olá", "", "", "{%HELLO}, {$1}!", "a{%SELF}", "{%TWICE}{%TWICE}", "{$1} e {$2}", "{0} moedas", "{0 moedas",
          "Portuguese", "Português"}},
        {"ar", "Arabic", "العربية", "rtl", "Arabic", "Naskh",
         {"مرحبا", "", "", "{%HELLO}, {$1}!", "", "", "{$1} و {$2}", "{0}", "{0", "Arabic", "العربية"}},
        {"LANGUAGE_CODE", "Draft", "Draft", "RTL", "Latin", "Body", {"Draft hello"}},
    };
    json index{{"type", "IndexObject"}, {"Keys", kKeys}, {"Language", json::array()}};
    for (size_t i = 0; i < langs.size(); ++i) {
        const Lang& l = langs[i];
        auto [ttf, sdf] = font(l.family, l.name);
        index["Language"].push_back({{"languageCode", l.code}, {"languageHeader", l.en}, {"languageEnName", l.en},
                                     {"languageOrig", l.orig}, {"languageDirection", l.dir}, {"fontTTF", ttf}, {"fontSdf", sdf}});
        std::vector<std::string> values = l.values;
        // Pads the draft language from one value to eleven empty or filled ones, so a key's
        // position is valid in each language.
        values.resize(kKeys.size());
        // The path holds the whole code field, commas included, so Portuguese is found at
        // "Lexmere/language_pt,pt-BR" and not under either code alone.
        world.AddAsset("Lexmere/language_" + l.code,
                       json{{"type", "LanguageObject"}, {"index", i}, {"languageCode", l.code}, {"language", l.en},
                            {"languageDirection", l.dir}, {"fontTTF", ttf}, {"fontSdf", sdf}, {"Values", values}}
                           .dump());
    }
    world.AddAsset("T/Index", index.dump());
    // Three languages share the Latin family, which is also the fallback's, and only Arabic brings
    // its own. A switch to or from Arabic is therefore the one that changes fonts.
    for (auto [family, name] : {std::pair<std::string, std::string>{"Latin", "Body"}, {"Arabic", "Naskh"}}) {
        world.AddAsset("T/Fonts/" + family + "/" + name, R"({"type":"FontAsset"})");
        world.AddAsset("T/Fonts/" + family + "/" + name + " SDF", R"({"type":"SdfFontAsset"})");
        world.AddAsset("T/Fonts/" + family + "/MaterialPack",
                       json{{"type", "FontMaterialPack"}, {"materials", {name + " Default", name + " Outline", name + " Shadow"}}}.dump());
    }
    json rows = json::array();
    // One row per key, with its cells in the order of the parameter names "command" and "sound".
    // Only HELLO has a command; the other cells are empty.
    for (const std::string& k : kKeys) rows.push_back({{"parameters", {k == "HELLO" ? "greet" : "", ""}}});
    world.AddAsset("T/Parameters", json{{"type", "ParametersObject"}, {"keys", {"command", "sound"}}, {"parameters", rows}}.dump());
    // The current fonts start out equal to the fallback ones. With the default selectedLanguage of
    // -1, no language counts as selected until the first load chooses one.
    world.AddAsset("Localization",
                   json{{"type", "Localization"},
                        {"CurrentSdfFont", "T/Fonts/Latin/Body SDF"},
                        {"CurrentFont", "T/Fonts/Latin/Body"},
                        {"CurrentFontMaterial", "T/Fonts/Latin/MaterialPack"},
                        {"FallbackSdfFont", "T/Fonts/Latin/Body SDF"},
                        {"FallbackFont", "T/Fonts/Latin/Body"},
                        {"FallbackFontMaterial", "T/Fonts/Latin/MaterialPack"},
                        {"indexLanguage", "T/Index"},
                        {"fallbackLanguageObject", "Lexmere/language_en"},
                        {"parametersFile", "T/Parameters"},
                        {"supportedLanguages", supported},
                        {"selectedLanguage", selectedLanguage},
                        {"fallbackLanguage", 0}}
                       .dump());
}

// A world with the test content; the platform reports `detected` as its language.
struct LocalizationFixture : ::testing::Test {
    platform::testkit::World world;
    platform::testkit::LogCapture log;
    std::optional<std::string> detected = "en";

    LocalizationFixture() {
        AddTestContent(world);
        // The lambda reads the field when it is called, so a test can change the detected language
        // after construction. It returns the same answer whatever resource name is asked for.
        Lexmere::LanguageDetect::SetStringResourceReader([this](std::string_view) { return detected; });
    }
    // The reader captured this fixture, so it must be removed before the fixture is gone.
    ~LocalizationFixture() override { Lexmere::LanguageDetect::SetStringResourceReader(nullptr); }

    // The first call loads the settings and thereby chooses and stores a language. It needs
    // settings that load; tests of a failed load call Instance() and check for null.
    Lexmere::Localization& L() { return *Lexmere::Localization::Instance(); }
    // As if the app started again: nothing loaded, the stored preferences kept.
    void Restart() {
        // The singleton is forgotten before its asset is unloaded, so the next L() loads it anew.
        // A reference taken from L() earlier must not be used afterwards.
        Lexmere::Localization::ResetForNewWorld();
        platform::Resources::UnloadAll();
    }
};

}  // namespace loctest
