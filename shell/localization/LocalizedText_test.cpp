/*
 * Checks the localized text components against a small set of test languages, mostly by building
 * an object in code, changing the key, flags or language, and reading the element back. Adding a
 * component to an active object enables it at once, so tests that need flags in place before the
 * first localization start with an inactive object. Components that work in Start need a world
 * step before their result can be read. English and Arabic stand for the two text directions, and
 * Portuguese for a second left-to-right language.
 */
#include "shell/localization/LocalizedUIText.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/ui/Dropdown.h"
#include "shell/localization/LanguageDropdown.h"
#include "shell/localization/LocalizationString.h"
#include "shell/localization/LocalizationTestSupport.h"
#include "shell/localization/LocalizedLegacyWorldText.h"
#include "shell/localization/LocalizedString.h"
#include "shell/localization/LocalizedTexts.h"
#include "shell/localization/LocalizeVuvodTextFont.h"

using namespace platform;
using Lexmere::Localization;
using Lexmere::LocalizedUIText;

namespace {
// Make adds the element before the component because enabling the component already looks for the
// element and may change its alignment and material. A non-empty key on an active object therefore
// localizes twice: once with the empty key, then through SetKey.
struct LocalizedTextFixture : loctest::LocalizationFixture {
    // A rich text with a localized text component over it, created active.
    template <typename C = LocalizedUIText, typename E = RichText>
    C* Make(const std::string& key, TextAlignment alignment = TextAlignment::UpperLeft, std::string material = "Body Default",
            bool active = true) {
        GameObject* g = GameObject::Create("Label " + key);
        g->SetActive(active);
        auto* element = g->AddComponent<E>();
        element->SetAlignment(alignment);
        element->SetMaterial(std::move(material));
        auto* c = g->AddComponent<C>();
        if (!key.empty()) c->SetKey(key);
        return c;
    }
    // E comes first so a caller can name the element type alone and let C be deduced from the
    // argument.
    template <typename E = RichText, typename C>
    static E* El(C* c) { return c->gameObject()->template GetComponent<E>(); }
};
}  // namespace

TEST_F(LocalizedTextFixture, ShowsItsKeyOnEnableAndFollowsLanguageKeyAndParameters) {
    auto* label = Make("HELLO");
    EXPECT_EQ(El(label)->text(), "Hello");
    EXPECT_EQ(El(label)->font(), "Body SDF");

    L().SelectLanguage("pt");
    EXPECT_EQ(El(label)->text(), "Olá");

    // With no arguments the text comes from Get, which leaves {0} in place; adding 12 switches to
    // GetFormat and gives "12 moedas".
    label->SetKey("FORMAT");
    EXPECT_EQ(El(label)->text(), "{0} moedas");
    label->AddParameter(12);
    EXPECT_EQ(El(label)->text(), "12 moedas");
    label->ClearParameters();
    EXPECT_EQ(El(label)->text(), "12 moedas");  // kept until the next localization
    // The arguments are already gone, so this localization takes the plain path again and {0}
    // reappears in place of 12.
    L().SelectLanguage("en");
    EXPECT_EQ(El(label)->text(), "{0} coins");
}

TEST_F(LocalizedTextFixture, SceneDataConfiguresTheComponent) {
    // Alignment 2 is UpperRight, which English would turn into UpperLeft; the
    // maintainTextAlignment flag must be read before the first localization for it to survive. The
    // custom glow tag ends up outside the built-in wave tag.
    world.AddAsset("Templates/Title", R"({"type": "Template", "root": {"name": "Title", "components": [
        {"type": "RichText", "alignment": 2, "material": "Body Shadow"},
        {"type": "LocalizedUIText", "text": ".", "key": "HELLO", "maintainTextAlignment": true, "waveBool": true,
         "customTextEffects": ["glow"]}]}})");
    GameObject* title = Instantiate(Resources::Load<GameObjectTemplate>("Templates/Title"));
    ASSERT_NE(title, nullptr);
    auto* label = title->GetComponent<LocalizedUIText>();
    EXPECT_EQ(label->Key(), "HELLO");
    EXPECT_EQ(El(label)->text(), "<glow><wave>Hello</wave></glow>");
    EXPECT_EQ(El(label)->alignment(), TextAlignment::UpperRight);
    EXPECT_EQ(label->MaterialId, 2);
}

TEST_F(LocalizedTextFixture, AKeySetWhileDisabledLocalizesAtOnceAndAgainWhenEnabled) {
    auto* label = Make("", TextAlignment::UpperLeft, "Body Default", false);
    // SetKey calls OnLocalize directly, without asking whether the component is enabled.
    label->SetKey("HELLO");
    EXPECT_EQ(El(label)->text(), "Hello");
    // Overwriting the text makes the last check meaningful: "Hello" can come back only if enabling
    // localizes again.
    El(label)->SetText("changed");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(El(label)->text(), "Hello");
}

TEST_F(LocalizedTextFixture, LeftAndRightAlignmentsMirrorAgainstTheLanguageDirection) {
    struct Case {
        TextAlignment placed;
        const char* language;
        bool maintain;
        TextAlignment expected;
    };
    // A left-to-right language moves right alignments to the left, and a right-to-left one moves
    // left alignments to the right. The vertical part is kept, so LowerLeft becomes LowerRight in
    // Arabic, while centred and justified texts stay put.
    for (const Case& c : {Case{TextAlignment::UpperRight, "en", false, TextAlignment::UpperLeft},
                          Case{TextAlignment::MiddleLeft, "en", false, TextAlignment::MiddleLeft},
                          Case{TextAlignment::LowerLeft, "ar", false, TextAlignment::LowerRight},
                          Case{TextAlignment::MiddleRight, "ar", false, TextAlignment::MiddleRight},
                          Case{TextAlignment::MiddleCenter, "ar", false, TextAlignment::MiddleCenter},
                          Case{TextAlignment::UpperJustified, "ar", false, TextAlignment::UpperJustified},
                          Case{TextAlignment::UpperRight, "en", true, TextAlignment::UpperRight},
                          Case{TextAlignment::UpperLeft, "ar", true, TextAlignment::UpperLeft}}) {
        L().SelectLanguage(c.language);
        // The label starts inactive because an active one would be localized while being built,
        // before the maintain flag is set: UpperRight in English would already have become
        // UpperLeft. SetKey and the later enabling both localize, so the expected alignment must
        // also survive a second pass.
        auto* label = Make("", c.placed, "Body Default", false);
        label->SetMaintainTextAlignment(c.maintain);
        label->SetKey("HELLO");
        label->gameObject()->SetActive(true);
        EXPECT_EQ(El(label)->alignment(), c.expected) << c.language << " " << static_cast<int>(c.placed);
    }
    // A right-aligned text in English becomes left-aligned, and right-aligned again in Arabic.
    L().SelectLanguage("en");
    auto* label = Make("HELLO", TextAlignment::UpperRight);
    EXPECT_EQ(El(label)->alignment(), TextAlignment::UpperLeft);
    L().SelectLanguage("ar");
    EXPECT_EQ(El(label)->alignment(), TextAlignment::UpperRight);
}

TEST_F(LocalizedTextFixture, EffectTagsWrapInTheFixedOrderThenTheCustomOnes) {
    // The empty key leaves the label active but without effects; the flags take effect at the
    // SetKey below.
    auto* label = Make("");
    label->shakeBool = true;
    label->waveBool = true;
    label->SetKey("HELLO");
    EXPECT_EQ(El(label)->text(), "<shake><wave>Hello</wave></shake>");

    label->pendulumBool = true;
    label->wiggleBool = true;
    label->customTextEffects = {"glow", "pulse"};
    // SetKey does not compare the new key with the old, so passing the same one is enough to apply
    // the changed flags.
    label->SetKey("HELLO");
    // The nesting does not follow the order in which flags were set: wiggle was switched on last
    // yet encloses shake, wave and pend. Custom effects wrap in list order, so glow goes on first
    // and pulse ends up outermost.
    EXPECT_EQ(El(label)->text(), "<pulse><glow><wiggle><shake><wave><pend>Hello</pend></wave></shake></wiggle></glow></pulse>");

    auto* fixed = Make("");
    El(fixed)->SetText("Authored");
    // With textApply off the key's text is not used, but the effects still wrap what the element
    // already holds.
    fixed->textApply = false;
    fixed->rainbowBool = true;
    fixed->SetKey("HELLO");
    EXPECT_EQ(El(fixed)->text(), "<rainb>Authored</rainb>");

    auto* plain = Make("");
    El(plain)->SetText("Authored");
    // With neither text nor effects to apply, the authored string must stay untouched.
    plain->textApply = false;
    plain->SetKey("HELLO");
    EXPECT_EQ(El(plain)->text(), "Authored");
}

TEST_F(LocalizedTextFixture, TheMaterialIndexIsWorkedOutOnceFromTheElementsMaterial) {
    struct Case {
        std::string material;
        int expected;
    };
    // The name need only contain the word: "Body Shadow Soft" gives 2 just as "Shadow" does, and a
    // name with neither Outline nor Shadow gives 0.
    for (const Case& c : {Case{"Body Outline", 1}, Case{"Shadow", 2}, Case{"Body Shadow Soft", 2}, Case{"Glow", 0}}) {
        auto* label = Make("HELLO", TextAlignment::UpperLeft, c.material);
        EXPECT_EQ(label->MaterialId, c.expected) << c.material;
    }
    auto* label = Make("HELLO", TextAlignment::UpperLeft, "Body Outline");
    EXPECT_EQ(El(label)->fontSharedMaterial(), "Body Outline");
    // The count is taken after the label is set up, so the check below measures the language
    // change alone: font, material and text change together for one mesh update.
    int rebuilds = El(label)->meshUpdateCount();
    L().SelectLanguage("ar");
    EXPECT_EQ(label->MaterialId, 1);
    EXPECT_EQ(El(label)->font(), "Naskh SDF");
    EXPECT_EQ(El(label)->fontSharedMaterial(), "Naskh Outline");
    EXPECT_EQ(El(label)->meshUpdateCount(), rebuilds + 1);

    // The label stays inactive until fontApply is off; otherwise the first localization would
    // replace the font and work out the index. With fonts off, MaterialId remains -1.
    auto* noFont = Make("", TextAlignment::UpperLeft, "Mine", false);
    noFont->fontApply = false;
    El(noFont)->SetFont("Own");
    noFont->gameObject()->SetActive(true);
    EXPECT_EQ(noFont->MaterialId, -1);
    EXPECT_EQ(El(noFont)->font(), "Own");
    EXPECT_EQ(El(noFont)->fontSharedMaterial(), "Mine");
}

TEST_F(LocalizedTextFixture, DestroyedTextsLeaveTheLocalizeEvent) {
    auto* a = Make("HELLO");
    auto* b = Make("HELLO");
    EXPECT_EQ(L().Localize.ListenerCount(), 2u);
    // Immediate destruction runs OnDestroy before the call returns, so the count can be checked
    // without a world step.
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(L().Localize.ListenerCount(), 1u);
    L().SelectLanguage("pt");
    EXPECT_EQ(El(b)->text(), "Olá");
    // Unsubscribing happens in OnDestroy and not on disabling, so the label is still registered
    // when it is enabled again.
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);  // registered once, however often it is enabled
    EXPECT_EQ(L().Localize.ListenerCount(), 1u);
}

TEST_F(LocalizedTextFixture, TheOtherMembersApplyTheirFontsAndTexts) {
    L().SelectLanguage("ar");
    auto* world = Make<Lexmere::LocalizedWorldText>("HELLO", TextAlignment::UpperLeft, "Body Default");
    // MaterialId is a plain field, so the key is set again to apply it; index 2 picks the shadow
    // material of the Arabic pack.
    world->MaterialId = 2;
    world->SetKey("HELLO");
    EXPECT_EQ(El(world)->text(), "مرحبا");
    EXPECT_EQ(El(world)->font(), "Naskh SDF");
    EXPECT_EQ(El(world)->fontSharedMaterial(), "Naskh Shadow");

    // The element's own material "x" has no say here: the pack supplies the replacement.
    auto* vuvod = Make<Lexmere::LocalizeVuvodWorldMeshText>("HELLO", TextAlignment::UpperRight, "x");
    EXPECT_EQ(El(vuvod)->text(), "مرحبا");
    EXPECT_EQ(El(vuvod)->fontSharedMaterial(), "Naskh Default");
    EXPECT_EQ(El(vuvod)->alignment(), TextAlignment::UpperRight);

    auto* plain = Make<Lexmere::LocalizedText, Text>("HELLO");
    EXPECT_EQ(El<Text>(plain)->text(), "مرحبا");
    EXPECT_EQ(El<Text>(plain)->font(), "Naskh");

    // There is no text to find, so the warning must name the object and the missing element must
    // not stop localization.
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<Lexmere::LocalizedText>();
    EXPECT_TRUE(log.Contains("Missing Text Component on Bare"));

    GameObject* fontOnly = GameObject::Create("FontOnly");
    auto* kept = fontOnly->AddComponent<RichText>();
    kept->SetText("Keep me");
    fontOnly->AddComponent<Lexmere::LocalizeVuvodTextFont>();
    EXPECT_EQ(kept->text(), "Keep me");
    EXPECT_EQ(kept->font(), "Naskh SDF");

    GameObject* legacy = GameObject::Create("Legacy");
    auto* legacyText = legacy->AddComponent<Text>();
    legacyText->SetAlignment(TextAlignment::LowerLeft);
    // The key can be assigned directly after adding the component because Start has not run yet;
    // the step below runs it. That call needs this-> because the local variable world hides the
    // fixture's member.
    legacy->AddComponent<Lexmere::LocalizedLegacyWorldText>()->key = "HELLO";
    this->world.Step();
    EXPECT_EQ(legacyText->text(), "مرحبا");
    EXPECT_EQ(legacyText->alignment(), TextAlignment::LowerRight);
}

TEST_F(LocalizedTextFixture, TheLanguageDropdownListsTheLanguagesAndSelectsThePickedOne) {
    GameObject* g = GameObject::Create("Languages");
    auto* dropdown = g->AddComponent<Dropdown>();
    // The leftover option shows that the list is replaced and not extended: four entries remain,
    // not five.
    dropdown->AddOptions(std::vector<std::string>{"old"});
    g->AddComponent<Lexmere::LanguageDropdown>();
    world.Step();
    ASSERT_EQ(dropdown->options().size(), 4u);
    EXPECT_EQ(dropdown->options()[2].text, "Arabic");
    EXPECT_EQ(dropdown->value(), 0);

    dropdown->Show();
    // An option's index is also the language's index, so picking entry 1 selects language 1, and
    // selecting Arabic moves the dropdown to 2.
    dropdown->OnSelectItem(1);
    EXPECT_EQ(L().SelectedLanguage(), 1);
    L().SelectLanguage("ar");
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(L().SelectedLanguage(), 2);  // following the selection selects nothing again
}

TEST_F(LocalizedTextFixture, LocalizedStringReadsItsTextOnDemand) {
    // Nothing is cached: the same object gives the raw pattern first and the formatted text once
    // an argument is added.
    Lexmere::LocalizedString s{"FORMAT", {}};
    EXPECT_EQ(s.Text(), "{0} coins");
    s.AddParameter("three");
    EXPECT_EQ(static_cast<std::string>(s), "three coins");
}

TEST_F(LocalizedTextFixture, LocalizationStringPicksTheDeviceLanguageAndFillsTheGameName) {
    using Lexmere::SystemLanguage;
    // The reader is shared beyond this test, so it is reset at the end to keep later tests from
    // seeing Spanish.
    Lexmere::LanguageDetect::SetSystemLanguageReader([] { return SystemLanguage::Spanish; });
    auto make = [](std::vector<Lexmere::LocalizationString::LocalizationData> data) {
        GameObject* g = GameObject::Create("Credits");
        // The object is inactive while the data and replacements are filled in, since enabling is
        // what writes the text.
        g->SetActive(false);
        auto* text = g->AddComponent<Text>();
        auto* c = g->AddComponent<Lexmere::LocalizationString>();
        c->mydata = std::move(data);
        c->replaceStrings = {{"!", "!!"}};
        g->SetActive(true);
        return text->text();
    };
    EXPECT_EQ(make({{SystemLanguage::English, "Hi!"}, {SystemLanguage::Spanish, "¡Hola!"}}), "¡Hola!!");
    // The first Spanish entry decides: because it is empty, the English text is used and the
    // second Spanish entry is not tried. The replacement then turns "Hi!" into "Hi!!".
    EXPECT_EQ(make({{SystemLanguage::English, "Hi!"}, {SystemLanguage::Spanish, ""}, {SystemLanguage::Spanish, "x"}}), "Hi!!");

    // With no Spanish entry the English one is used, and with no game name asset the placeholder
    // stays and a message is logged.
    EXPECT_EQ(make({{SystemLanguage::English, "{GameName}!"}}), "{GameName}!!");
    EXPECT_TRUE(log.ContainsSubstring("GameNameData not found in Resources/BasicPackage."));
    // Adding the asset now also shows that the earlier failed lookup is not remembered.
    world.AddAsset("BasicPackage/GameNameData", R"({"type":"BasicSetupData","gameName":"Nookhaven"})");
    EXPECT_EQ(make({{SystemLanguage::English, "Play {GameName}!"}}), "Play Nookhaven!!");
    Lexmere::LanguageDetect::SetSystemLanguageReader(nullptr);
}
