// The dialogue package's text table, answered by the localization.
#include "shell/localization/DialogueTextTablePort.h"

#include <gtest/gtest.h>

#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/StringSubstituter.h"
#include "shell/localization/LocalizationTestSupport.h"

using platform::dialogue::TextTable;
using loctest::LocalizationFixture;

namespace {

TEST_F(LocalizationFixture, TheDialogueTextTableAnswersKnownKeysInTheSelectedLanguage) {
    Lexmere::InstallDialogueTextTable();
    EXPECT_EQ(TextTable::Find("HELLO"), std::optional<std::string>("Hello"));
    // A numbered reference without a matching variable comes out as [$1] once another reference in
    // the text has been expanded.
    EXPECT_EQ(TextTable::Find("NESTED"), std::optional<std::string>("Hello, [$1]!")) << "references expanded";
    EXPECT_EQ(TextTable::Find("NO_SUCH_KEY"), std::nullopt) << "no bracketed key for a missing one";
    EXPECT_EQ(TextTable::GetLocalizedString("NO_SUCH_KEY"), "");
    EXPECT_EQ(TextTable::Find(""), std::nullopt);
    // The missing name stays in braces because the table answers it with nothing.
    EXPECT_EQ(platform::dialogue::StringSubstituter().SubstituteStrings(std::string_view("{$HELLO} and {$MISSING}")),
              "Hello and {$MISSING}");
    // The installed function asks the localization at each lookup, so a language switch needs no
    // second Install.
    Lexmere::Localization::Instance()->SelectLanguage(1);
    EXPECT_EQ(TextTable::Find("HELLO"), std::optional<std::string>("Olá"));
    // Install is a static call outside the fixture, so the test undoes it itself.
    TextTable::Install(nullptr);
}

}  // namespace
