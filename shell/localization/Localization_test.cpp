/*
 * Checks how Localization chooses, stores and switches languages, and how it turns keys and
 * references into text. The fixture tests share one pattern: they prepare preferences, the
 * detected language or replaced assets, then let the first call load the settings, since the start
 * language is chosen at that moment. Results are read from return values, stored preferences and
 * the captured log, so the exact log wording is part of what is tested. Two tests need no assets
 * at all, and the last one runs over the shipped settings instead of the test content.
 */
#include "shell/localization/Localization.h"

#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "core/save/SaveTestSupport.h"
#include "platform/engine/Preferences.h"
#include "platform/testing/World.h"
#include "shell/localization/LocalizationTestSupport.h"

using namespace platform;
using Lexmere::LanguageDirection;
using Lexmere::Localization;
using loctest::LocalizationFixture;

namespace {
constexpr std::string_view kStored = Localization::SelectedLanguageKey;
}

// The stored code wins over the detected one, and an unknown stored code such as "xx" is passed
// over. What is written back is the first code of the sheet: "pt-BR" matches "pt,pt-BR" at index 1
// and is stored as "pt". An unknown or missing detected language ends at the fallback, index 0.
TEST_F(LocalizationFixture, FirstStartChoosesStoredThenDetectedThenFallbackAndStoresTheCanonicalCode) {
    struct Case {
        std::optional<std::string> stored, detected;
        int expected;
        std::string storedAfter;
    };
    for (const Case& c : {Case{"pt-BR", "ar", 1, "pt"}, Case{"ar", "pt", 2, "ar"}, Case{"xx", "ar", 2, "ar"},
                          Case{std::nullopt, "pt-BR", 1, "pt"}, Case{std::nullopt, "fr", 0, "en"},
                          Case{std::nullopt, std::nullopt, 0, "en"}}) {
        // Without a restart the language chosen by the previous case would stay in force.
        // Preferences survive the restart, so they are deleted separately, and the log is cleared
        // so that "Null res" can only come from this case.
        Restart();
        Preferences::DeleteAll();
        if (c.stored) Preferences::SetString(kStored, *c.stored);
        detected = c.detected;
        log.Clear();
        ASSERT_NE(Localization::Instance(), nullptr);
        EXPECT_EQ(L().SelectedLanguage(), c.expected) << c.stored.value_or("-") << "/" << c.detected.value_or("-");
        EXPECT_EQ(Preferences::GetString(kStored), c.storedAfter);
        EXPECT_EQ(log.Contains("Null res"), !c.detected.has_value());
    }
}

// The old preference holds the name of a system language, not a code: "Arabic" becomes index 2 and
// is stored as "ar". Both old keys are removed by the load.
TEST_F(LocalizationFixture, TheLegacyLanguagePreferenceMigratesOnceAndAnUnknownNameIsDropped) {
    Preferences::SetString("currentLanguage", "Arabic");
    Preferences::SetString("SAVED_LANGUAGE", "Arabic");
    EXPECT_EQ(L().SelectedLanguage(), 2);
    EXPECT_EQ(Preferences::GetString(kStored), "ar");
    EXPECT_FALSE(Preferences::HasKey("currentLanguage"));
    EXPECT_FALSE(Preferences::HasKey("SAVED_LANGUAGE"));

    Restart();
    // Removes the "ar" stored by the first half, which a restart keeps. The unknown name then
    // leaves the choice to the detected "pt", and its key is deleted all the same.
    Preferences::DeleteAll();
    Preferences::SetString("currentLanguage", "Klingon");
    detected = "pt";
    EXPECT_EQ(L().SelectedLanguage(), 1);
    EXPECT_FALSE(Preferences::HasKey("currentLanguage"));
    EXPECT_TRUE(log.ContainsSubstring("\"Klingon\" names no system language"));
}

// With Portuguese selected, a key missing from the index gives brackets without a warning. A key
// that exists but has no Portuguese text warns once and takes the English one; when that is empty
// too, as for EMPTY, the result is the bracketed key.
TEST_F(LocalizationFixture, GetGivesTheTextTheFallbackTextWithOneWarningOrTheKeyInBrackets) {
    detected = "pt";
    EXPECT_EQ(Localization::Get("HELLO"), "Olá");
    EXPECT_EQ(Localization::Get("NOPE"), "[NOPE]");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    EXPECT_EQ(Localization::Get("ONLY_EN"), "Only English");
    EXPECT_EQ(log.Lines(LogLevel::Warning),
              std::vector<std::string>{"Could not find key ONLY_EN for current language 1. Falling back to 0 with Only English"});
    log.Clear();
    EXPECT_EQ(Localization::Get("EMPTY"), "[EMPTY]");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    log.Clear();
    // Asking for the fallback language directly is no fallback case, so it gives the English text
    // without a warning.
    EXPECT_EQ(Localization::Get("HELLO", true), "Hello");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Both names are ordinary keys read in the selected language, hence the Portuguese values.
    EXPECT_EQ(Localization::EnglishLanguageName(), "Portuguese");
    EXPECT_EQ(Localization::LocalizedLanguageName(), "Português");
}

TEST_F(LocalizationFixture, ReferencesExpandToKeysArgumentsSavedAndGlobalVariables) {
    // The saved variables used below, the coins with 7 and Economy:Name with "Bob", come from
    // these definitions, which must be in place before the first substitution reads them.
    world.AddAsset("SaveManager/CollectionsNew", savetest::DefinitionsJson());
    Brackenfold::VuvodFramework::SaveManager::SetGlobalVar<std::string>("Player", "Ann");
    const std::string guid = savetest::kCoins;
    struct Case {
        std::string input;
        std::vector<std::string> variables;
        std::string expected;
    };
    // Arguments count from 1, so {$0} is never one of them. They stay available in later passes:
    // NESTED first becomes "{%HELLO}, {$1}!" and then "Hello, Cy!". Text in braces that doesn't
    // have the exact form of a reference, such as "{ $1 }" with spaces or "{%}" without a key, is
    // left as it is.
    for (const Case& c : {
             Case{"{%HELLO} {$1}", {"Bo"}, "Hello Bo"},
             Case{"{$1} and {$2}", {"one"}, "one and [$2]"},        // a marker only beside a resolved reference
             Case{"{$2} only", {"one"}, "{$2} only"},               // nothing resolved: the input as given
             Case{"{$1}", {"{%HELLO}"}, "Hello"},                   // a resolved value expands in the next pass
             Case{"x{$0}y{$1}", {"a"}, "x[$0]ya"},
             Case{"{%NESTED}", {"Cy"}, "Hello, Cy!"},
             Case{"{%MISSING} {%HELLO}", {}, "[%MISSING] Hello"},
             Case{"{$" + guid + "} coins", {}, "7 coins"},
             Case{"{$Economy:Name} {$Economy:Nope}", {}, "Bob [$Economy:Nope]"},
             Case{"{$Player} {$Nobody}", {}, "Ann [$Nobody]"},
             Case{"{$0a1b2c3d-0000-4000-8000-0000000000ff} {%HELLO}", {}, "[$0a1b2c3d-0000-4000-8000-0000000000ff] Hello"},
             Case{"{ $1 } {%} plain", {"a"}, "{ $1 } {%} plain"},
         }) {
        EXPECT_EQ(Localization::SubstituteVariables(c.input, c.variables), c.expected) << c.input;
    }
    EXPECT_EQ(Localization::Get("ARGS", {"tea", "cake"}), "tea and cake");
}

// Covers both limits. SELF grows by one "a" per pass, so ten passes leave at least ten of them.
// TWICE doubles per pass: ten doublings of its 16 bytes give 16384, below the 65536-byte limit, so
// the pass count stops it.
TEST_F(LocalizationFixture, SelfReferencesStopAfterABoundedExpansionAndLogOnce) {
    std::string self = Localization::Get("SELF");
    EXPECT_EQ(self.substr(0, Localization::MaxExpansionPasses), std::string(Localization::MaxExpansionPasses, 'a'));
    std::string twice = Localization::Get("TWICE");
    EXPECT_LE(twice.size(), 2 * Localization::MaxExpandedLength);
    // A 4 KB text of a thousand self-references stops inside its second pass, before it is built.
    std::string many;
    for (int i = 0; i < 1000; ++i) many += "{$1}";
    // The first pass turns "{$1}" into the 4000 bytes of the argument. The second would replace
    // 1000 references by 4000 bytes each, about 4 MB, so it is given up and the result of the
    // first pass is returned.
    const std::string wide = Localization::SubstituteVariables("{$1}", {many});
    EXPECT_EQ(wide, many);
    size_t stops = 0;
    for (const std::string& line : log.Lines(LogLevel::Warning)) stops += line.find("did not settle") != std::string::npos;
    // One warning for each of the three texts, not one for each pass.
    EXPECT_EQ(stops, 3u);
}

// Without arguments "{0} coins" comes back as it is and is not reported. Only the unclosed brace
// of BAD_FORMAT counts as malformed.
TEST_F(LocalizationFixture, GetFormatFormatsAndShowsAMalformedTranslationUnformatted) {
    EXPECT_EQ(Localization::GetFormat("FORMAT", {5}), "5 coins");
    EXPECT_EQ(Localization::GetFormat("FORMAT", {}), "{0} coins");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Localization::GetFormat("BAD_FORMAT", {5}), "{0 coins");
    EXPECT_TRUE(log.ContainsSubstring("\"BAD_FORMAT\" is not a valid format"));
}

TEST_F(LocalizationFixture, FontsAndMaterialPacksFollowTheLanguageAndOnlyNonFallbackAssetsAreUnloaded) {
    Localization& l = L();
    // English is both the selected and the fallback language here, so the two share the same
    // objects, and unloading the current ones on a switch would take the fallback with them.
    EXPECT_EQ(l.CurrentSdfFont(), l.FallbackSdfFont());
    EXPECT_EQ(l.SelectedLanguageObject(), l.FallbackLanguageObject());
    // These references don't keep an asset loaded: they turn false once it is unloaded, which is
    // how the checks below see what a switch released.
    Ref<Asset> latinPack = l.CurrentFontMaterial();

    l.SelectLanguage("ar");
    ASSERT_NE(l.CurrentSdfFont(), nullptr);
    EXPECT_EQ(l.CurrentSdfFont()->ResourcePath(), "T/Fonts/Arabic/Naskh SDF");
    EXPECT_EQ(l.CurrentFont()->ResourcePath(), "T/Fonts/Arabic/Naskh");
    EXPECT_EQ(l.CurrentFontMaterial()->ResourcePath(), "T/Fonts/Arabic/MaterialPack");
    EXPECT_EQ(l.SelectedLanguageObject()->ResourcePath(), "Lexmere/language_ar");
    EXPECT_TRUE(latinPack);  // the fallback pack stays loaded
    Ref<Asset> arabicFont = l.CurrentSdfFont();
    Ref<Asset> arabicTexts = l.SelectedLanguageObject();

    // Portuguese uses the Latin fonts of the fallback, so the Arabic font and texts are no longer
    // needed and must be gone, while the Latin assets are used again.
    l.SelectLanguage("pt");
    EXPECT_FALSE(arabicFont);
    EXPECT_FALSE(arabicTexts);
    EXPECT_EQ(l.CurrentSdfFont()->ResourcePath(), "T/Fonts/Latin/Body SDF");
    EXPECT_EQ(l.SelectedLanguageObject()->ResourcePath(), "Lexmere/language_pt,pt-BR");
    EXPECT_EQ(Localization::Get("HELLO"), "Olá");
}

// Listeners of the second event can rely on registered texts being localized already. An unknown
// code raises neither event.
TEST_F(LocalizationFixture, SelectingALanguageRaisesTheLocalizeEventThenOnLanguageChanged) {
    Localization& l = L();
    std::vector<std::string> order;
    EventHandle localize = l.Localize.Subscribe([&] { order.push_back("localize"); });
    // The handler writes to a local list while the event is static, so the subscription must end
    // with the test. Being declared after the list, it is destroyed before it.
    ScopedSubscription changed = Localization::OnLanguageChanged().Subscribe([&] { order.push_back("changed"); });

    l.SelectLanguage("xx");
    EXPECT_TRUE(order.empty());
    l.SelectLanguage("ar");
    EXPECT_EQ(order, (std::vector<std::string>{"localize", "changed"}));
    EXPECT_EQ(Preferences::GetString(kStored), "ar");

    order.clear();
    // "ar" is already stored at this point. Deleting it makes a needless second store visible,
    // because the key would come back.
    Preferences::DeleteKey(kStored);
    l.SelectLanguage(2);  // already selected: nothing reloaded, stored or raised
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(Preferences::HasKey(kStored));

    l.SelectLanguage(3);  // the draft sheet: switched, not stored
    EXPECT_EQ(l.SelectedLanguage(), 3);
    EXPECT_TRUE(log.Contains("LANGUAGE_CODE is missing from localization sheet (WARNING)"));
    EXPECT_FALSE(Preferences::HasKey(kStored));
    EXPECT_EQ(l.GetLanguageDirection(3), LanguageDirection::LeftToRight);  // "RTL" is not "rtl"
    EXPECT_EQ(l.GetLanguageDirection(2), LanguageDirection::RightToLeft);

    // Index 9 lies outside the four languages, and the draft language stays selected.
    l.SetSelectedLanguage(9);
    EXPECT_EQ(l.SelectedLanguage(), 3);
    // A sheet is found by any of its codes, so the second one in "pt,pt-BR" gives 1. An unknown
    // code gives 0, the same result as "en".
    EXPECT_EQ(l.GetLanguageIndex("pt-BR"), 1);
    EXPECT_EQ(l.GetLanguageIndex("xx"), 0);
}

TEST_F(LocalizationFixture, AChosenLanguageIsOnDiskAtOnce) {
    testkit::TempDir dir;
    const std::string file = dir.File("prefs.json");
    // The store is replaced before L() loads the settings, so the start language and then "ar" are
    // both written to this file.
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    L().SelectLanguage("ar");
    // No change may still be waiting to be saved, although the test never asks for a save itself.
    EXPECT_FALSE(Preferences::Changed());
    // What a restart after a crash would read: the file alone.
    FilePreferenceStore reread(file);
    ASSERT_TRUE(reread.values.count(std::string(kStored)));
    EXPECT_EQ(std::get<std::string>(reread.values.at(std::string(kStored))), "ar");
}

TEST_F(LocalizationFixture, SupportedLanguagesLimitTheChoiceAndTheLists) {
    // Registers the content again with a list of supported languages; this must come before L(),
    // which would otherwise load the fixture's empty list. The detected "en" is index 0 and not in
    // the list, so the start choice is refused and -1 remains.
    loctest::AddTestContent(world, -1, {2, 1});
    Localization& l = L();
    // The fallback is chosen but not offered: the selection keeps the asset's value.
    EXPECT_EQ(l.SelectedLanguage(), -1);
    EXPECT_EQ(l.SelectedLanguageIndex(), -1);
    EXPECT_TRUE(log.Contains("0 is not a supported language."));
    log.Clear();
    // The lists follow the order of the supported languages, 2 before 1, and not the order of the
    // index. The codes are the full code fields.
    EXPECT_EQ(l.EnglishLanguageNames(), (std::vector<std::string>{"Arabic", "Portuguese"}));
    EXPECT_EQ(l.LanguageCodes(), (std::vector<std::string>{"ar", "pt,pt-BR"}));

    l.SelectLanguage(1);
    EXPECT_EQ(l.SelectedLanguageIndex(), 1);
    // Language 3 is replaced by fallback 0, which is refused in turn, so language 1 stays
    // selected. The log was cleared above, so the message belongs to this call.
    l.SelectLanguage(3);  // not offered: the fallback language instead, which is not offered either
    EXPECT_EQ(l.SelectedLanguage(), 1);
    EXPECT_TRUE(log.Contains("0 is not a supported language."));
}

TEST_F(LocalizationFixture, MissingSettingsOrIndexFailSoftly) {
    // These settings load but name no index. Lookups then answer as for unknown keys, and the key
    // list is empty.
    Resources::AddOverride("Localization", R"({"type":"Localization","fallbackLanguage":0})");
    EXPECT_EQ(Localization::Get("HELLO"), "[HELLO]");
    EXPECT_TRUE(log.Contains("Lexmere is not configurated."));
    EXPECT_FALSE(Localization::KeyExist("HELLO"));
    EXPECT_TRUE(Localization::GetKeys().empty());
    EXPECT_FALSE(Localization::GetCommand("HELLO", "command"));

    // The loaded settings would otherwise stay in use and the new override would not be read.
    Restart();
    Resources::AddOverride("Localization", R"({"type":"SomethingElse"})");
    log.Clear();
    EXPECT_EQ(Localization::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Could not load Localization Settings from Resources"));
    // Arguments need no settings, so {$1} still resolves while the key reference becomes a marker.
    EXPECT_EQ(Localization::SubstituteVariables("{%HELLO} {$1}", {"a"}), "[%HELLO] a");
    EXPECT_TRUE(log.Contains("No existe un archivo de configuracion de Lexmere!!!!!"));
}

TEST_F(LocalizationFixture, ParametersKeysAndTextsAreReadByKey) {
    EXPECT_EQ(Localization::GetCommand("HELLO", "command"), "greet");
    EXPECT_FALSE(Localization::GetCommand("HELLO", "sound"));  // empty cell
    EXPECT_FALSE(Localization::GetCommand("HELLO", "volume"));  // no such parameter
    EXPECT_FALSE(Localization::GetCommand("NOPE", "command"));
    // Having a parameter row is enough, even though both cells of ONLY_EN are empty.
    EXPECT_TRUE(Localization::CommandExist("ONLY_EN"));
    EXPECT_EQ(Localization::GetKeys(), loctest::kKeys);
    // The texts are joined in key order without separators: 5 bytes of "Hello" and 12 of "Only
    // English" make 17.
    EXPECT_EQ(Localization::GetAllText().substr(0, 17), "HelloOnly English");
    // Each character is listed once, in order of first use: the second "l" of "Hello" is left out,
    // and "O" and "n" follow.
    EXPECT_EQ(L().SelectedLanguageObject()->GetAllCharacters().substr(0, 6), "HeloOn");
}

// With three materials, 3 is just past the end and -1 just before the start; both give the first.
// An unknown name gives index 0 as well, and an empty pack gives an empty name.
TEST(FontMaterialPack, OutOfRangeIndexesGiveTheFirstMaterialAndNamesAreFoundByPart) {
    Lexmere::FontMaterialPack pack;
    pack.materials = {"Body Default", "Body Outline", "Body Shadow"};
    EXPECT_EQ(pack.GetMaterial(1), "Body Outline");
    EXPECT_EQ(pack.GetMaterial(3), "Body Default");
    EXPECT_EQ(pack.GetMaterial(-1), "Body Default");
    EXPECT_EQ(pack.GetMaterialIndex("Shadow"), 2);
    EXPECT_EQ(pack.GetMaterialIndex("Glow"), 0);
    EXPECT_EQ(Lexmere::FontMaterialPack{}.GetMaterial(0), "");
}

TEST(BreakWithInvisibleSpaces, LongWordsGetZeroWidthSpacesAndWordsAreJoinedByThem) {
    const std::string z = "\u200B";
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("short", 10), "short");
    // With a limit of 4, ten letters are cut into pieces of three until the rest fits: "abc",
    // "def", then "ghij" whole. The space before "xy" is replaced by a zero-width space too.
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("abcdefghij xy", 4), "abc" + z + "def" + z + "ghij" + z + "xy");
    // The first word is ten characters long but contains braces, so it isn't cut, as a break
    // inside a reference would stop it from being recognized.
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("{$1}{$2}xx ab", 4), "{$1}{$2}xx" + z + "ab");
}

// The shipped settings: every language has a text for every key (a key may be empty in every language on
// purpose, never in some only), and the right-to-left one is marked.
TEST(LocalizationContent, EveryLanguageHasEveryKey) {
    // No test content is added here, so Instance() loads the real settings.
    testkit::World world;
    Localization* l = Localization::Instance();
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->IndexLanguage(), nullptr);
    const auto& keys = l->IndexLanguage()->Keys;
    // Counts, for each key, the languages that have a text for it.
    std::vector<size_t> withText(keys.size(), 0);
    bool anyRightToLeft = false;
    const size_t languages = l->IndexLanguage()->Language.size();
    for (size_t i = 0; i < languages; ++i) {
        l->SelectLanguage(static_cast<int>(i));
        ASSERT_NE(l->SelectedLanguageObject(), nullptr) << i;
        ASSERT_NE(l->CurrentSdfFont(), nullptr) << i;
        ASSERT_NE(l->CurrentFontMaterial(), nullptr) << i;
        ASSERT_NE(l->CurrentFont(), nullptr) << i;
        // Keys and values are matched by position, so a list of another length would leave keys
        // without a value or values without a key.
        EXPECT_EQ(l->SelectedLanguageObject()->Values.size(), keys.size()) << i;
        for (size_t k = 0; k < keys.size(); ++k)
            if (l->SelectedLanguageObject()->GetText(static_cast<int>(k))) ++withText[k];
        anyRightToLeft |= l->SelectedLanguageDirection() == LanguageDirection::RightToLeft;
    }
    // With four languages, counts of 0 and 4 pass, while 1 to 3 fail and print the key.
    for (size_t k = 0; k < keys.size(); ++k) EXPECT_TRUE(withText[k] == 0 || withText[k] == languages) << keys[k];
    EXPECT_TRUE(anyRightToLeft);
    // Runs in the last language the loop selected. The current-language line has to equal the
    // label, a colon with a space, and the language's own name.
    EXPECT_EQ(Localization::Get("MENU_LANGUAGE_CURRENT"), Localization::Get("MENU_LANGUAGE") + ": " + Localization::Get("MENU_LANGUAGE_THIS"));
}
