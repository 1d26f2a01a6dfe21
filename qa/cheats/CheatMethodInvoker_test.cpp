/*
 * Checks listing, GUID lookup, argument parsing, failure handling and the JSON round trip against
 * a holder class that this binary registers for itself. Its cheats append a line to a shared trace
 * when they run, and the fixture captures the log, so a test can compare what ran with what was
 * reported. Registration is done from file scope and shared by the tests, while the trace is
 * cleared for each one.
 */
#include "qa/cheats/CheatMethodInvoker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Culture.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace VuvodFramework::Cheats;

namespace {

// Each line holds a cheat's name and the arguments it received, in running order. The registered
// lambdas capture nothing and write here directly.
std::vector<std::string> gRan;

// A holder of this test binary's own: cheats of every offered kind, one taking a list, one failing, and a
// helper without a declaration.
class InvokerTestCheats : public CheatDefinition {};
// The GUIDs are registered in upper case, and several tests pass them in lower case to exercise
// the case-insensitive lookup. Some are also spelled out in expected JSON and messages, so a
// change here must be repeated there.
constexpr const char* kClass = "0B7E5A1C-3D44-4F6A-9A10-5C2E7D8F9A01";
constexpr const char* kCount = "1C8F6B2D-4E55-4A7B-8B21-6D3F8E9A0B12";
constexpr const char* kToggle = "2D907C3E-5F66-4B8C-9C32-7E409FAB1C23";
constexpr const char* kPlain = "3EA18D4F-6077-4C9D-AD43-8F51A0BC2D34";
constexpr const char* kList = "4FB29E50-7188-4DAE-BE54-9062B1CD3E45";
constexpr const char* kAt = "50C3AF61-8299-4EBF-CF65-A173C2DE4F56";
constexpr const char* kMeasure = "61D4B072-93AA-4FC0-D076-B284D3EF5067";

void RegisterTestCheats() {
    // The class comes before its cheats because AddCheat looks the holder up by name and refuses
    // one it does not find. The order of the cheats below is the order the listing test expects.
    CheatSystemUtility::RegisterClass<InvokerTestCheats>("InvokerTestCheats", {kClass, "Cheats for the invoker's tests"});
    // The trailing true in the attribute is the internal flag, which the listing must report as
    // isInternal.
    CheatSystemUtility::RegisterCheat<int, std::string>("InvokerTestCheats", "Count", {kCount, "Counts with a note", true},
        [](int n, std::string note) { gRan.push_back("Count " + std::to_string(n) + " " + note); }, {{"n"}, {"note"}});
    // The true in the parameter record is its default value, listed as the text "True".
    CheatSystemUtility::RegisterCheat<bool>("InvokerTestCheats", "Toggle", {kToggle, "Toggles"},
        [](bool on) { gRan.push_back(std::string("Toggle ") + (on ? "on" : "off")); }, {{"withCross", {}, true}});
    CheatSystemUtility::RegisterCheat<bool>("InvokerTestCheats", "Plain", {kPlain, "No default"},
        [](bool on) { gRan.push_back(std::string("Plain ") + (on ? "on" : "off")); }, {{"flag"}});
    // A list is not one of the allowed types, so this cheat is absent from the listing yet can be
    // reached through its GUID.
    CheatSystemUtility::RegisterCheat<const std::vector<int>&>("InvokerTestCheats", "List", {kList, "Takes a list"},
        [](const std::vector<int>& values) { gRan.push_back("List " + std::to_string(values.size())); }, {{"values"}});
    CheatSystemUtility::RegisterCheat<DateTime, std::string>("InvokerTestCheats", "At", {kAt, "At a time"},
        [](DateTime at, std::string text) { gRan.push_back("At " + ArgToString(at) + " " + text); }, {{"at"}, {"text"}});
    // No parameter names are given on purpose: the listing then has to supply one, such as "arg1"
    // for the second.
    CheatSystemUtility::RegisterCheat<float, double>("InvokerTestCheats", "Measure", {kMeasure, "Fails on a negative length"},
        [](float length, double) {
            // Throws before the trace is written, so a failed run leaves no line in gRan.
            if (length < 0) throw std::runtime_error("a negative length");
            gRan.push_back("Measure " + ArgToString(length));
        });
    // A helper of the holder, no cheat.
    MethodTable::RegisterFunction<>("Cheats/InvokerTestCheats", "Helper", [] { gRan.push_back("Helper"); });
}
NH_STATIC_INIT(&RegisterTestCheats);

// Fills a record by hand so that tests can pair tags and texts that the argument constructor would
// not write, such as "System.Guid" with "5".
CheatMethodInvokeInfo Record(const std::string& classGuid, const std::string& methodGuid, std::vector<std::pair<std::string, std::string>> params) {
    CheatMethodInvokeInfo info;
    info.classGUID = classGuid;
    info.methodGUID = methodGuid;
    for (auto& [type, value] : params) info.parameters.push_back({type, value});
    return info;
}

struct InvokerTest : ::testing::Test {
    testkit::World world;
    testkit::LogCapture log;
    // GoogleTest builds a new fixture per test, which renews the members, but gRan is global and
    // would keep the lines of the test before.
    InvokerTest() { gRan.clear(); }
};

// The class filter keeps out cheats of other holders that may be registered. The result points
// into `all`, so that vector must outlive it; without a match it is null.
const CheatMethodInfo* Listed(const std::vector<CheatMethodInfo>& all, const std::string& name) {
    for (const auto& m : all)
        if (m.className == "InvokerTestCheats" && m.methodName == name) return &m;
    return nullptr;
}

TEST_F(InvokerTest, TheListingDescribesEachOfferedCheatInDeclarationOrder) {
    const std::vector<CheatMethodInfo> all = CheatMethodInvoker::GetAllCheatMethods();
    std::vector<std::string> names;
    for (const auto& m : all)
        if (m.className == "InvokerTestCheats") names.push_back(m.methodName);
    EXPECT_EQ(names, (std::vector<std::string>{"Count", "Toggle", "Plain", "At", "Measure"})) << "the list cheat and the helper are left out";

    const nlohmann::json count = *Listed(all, "Count");
    // Both sides are parsed JSON values, so the order of the members in this text does not matter.
    EXPECT_EQ(count, nlohmann::json::parse(R"({"classGUID":"0B7E5A1C-3D44-4F6A-9A10-5C2E7D8F9A01","className":"InvokerTestCheats",
        "classDescription":"Cheats for the invoker's tests","methodGUID":"1C8F6B2D-4E55-4A7B-8B21-6D3F8E9A0B12","methodName":"Count",
        "methodDescription":"Counts with a note","isInternal":true,"parameters":[
        {"internalType":"System.Int32","type":"Int32","name":"n","hasDefaultValue":false,"defaultValue":""},
        {"internalType":"System.String","type":"String","name":"note","hasDefaultValue":false,"defaultValue":""}]})"));
    const CheatMethodInfo::ParameterInfo& withCross = Listed(all, "Toggle")->Parameters().at(0);
    EXPECT_TRUE(withCross.HasDefaultValue());
    EXPECT_EQ(withCross.DefaultValue(), "True");
    EXPECT_FALSE(Listed(all, "Toggle")->IsInternal());
    EXPECT_FALSE(Listed(all, "Plain")->Parameters().at(0).HasDefaultValue());
    EXPECT_EQ(Listed(all, "Plain")->Parameters().at(0).DefaultValue(), "");
    EXPECT_EQ(Listed(all, "Measure")->Parameters().at(1).Name(), "arg1") << "an unnamed parameter";

    // Described from the GUIDs alone, in any letter case; an unknown one is refused with its reason.
    const CheatMethodInfo byGuid("0b7e5a1c-3d44-4f6a-9a10-5c2e7d8f9a01", "2d907c3e-5f66-4b8c-9c32-7e409fab1c23", false);
    EXPECT_EQ(byGuid.MethodName(), "Toggle");
    EXPECT_THROW(CheatMethodInfo("00000000-0000-0000-0000-000000000000", kToggle, false), std::invalid_argument);
    try {
        // The class GUID is valid here, so it is the second lookup that fails, and the message can
        // name the class. The exception is caught by hand because its exact text is checked.
        CheatMethodInfo(kClass, "00000000-0000-0000-0000-000000000000", false);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "There's no Cheat Method in the class InvokerTestCheats with the GUID 00000000-0000-0000-0000-000000000000");
    }
}

TEST_F(InvokerTest, LookupsIgnoreTheLetterCaseAndAnUnknownGuidDoesNothingSilently) {
    const CheatClassAttribute* classAttribute = nullptr;
    const CheatClass* found = CheatSystemUtility::GetClassByGuid("0b7e5a1c-3d44-4f6a-9a10-5c2e7d8f9a01", &classAttribute);
    ASSERT_NE(found, nullptr);
    // The attribute returns the GUID as registered, in upper case, and not as the caller wrote it.
    EXPECT_EQ(classAttribute->GUID(), kClass);
    const CheatMethodAttribute* methodAttribute = nullptr;
    ASSERT_NE(CheatSystemUtility::GetMethodInfoByGuid(*found, "3ea18d4f-6077-4c9d-ad43-8f51a0bc2d34", &methodAttribute), nullptr);
    EXPECT_EQ(methodAttribute->Description(), "No default");
    // classAttribute still holds the earlier hit at this point, so the null expected next proves
    // that a miss resets it.
    EXPECT_EQ(CheatSystemUtility::GetClassByGuid("ffffffff-3d44-4f6a-9a10-5c2e7d8f9a01", &classAttribute), nullptr);
    EXPECT_EQ(classAttribute, nullptr);

    CheatMethodInvoker::Invoke(Record("0b7e5a1c-3d44-4f6a-9a10-5c2e7d8f9a01", "3ea18d4f-6077-4c9d-ad43-8f51a0bc2d34", {{"System.Boolean", "TRUE"}}));
    CheatMethodInvoker::Invoke(Record("ffffffff-3d44-4f6a-9a10-5c2e7d8f9a01", kPlain, {{"System.Boolean", "true"}}));
    CheatMethodInvoker::Invoke(Record(kClass, "ffffffff-6077-4c9d-ad43-8f51a0bc2d34", {{"System.Boolean", "true"}}));
    // Of the three calls only the first has two known GUIDs, and its "TRUE" shows that booleans
    // parse in any case.
    EXPECT_EQ(gRan, (std::vector<std::string>{"Plain on"}));
    EXPECT_TRUE(log.Lines().empty()) << "unknown GUIDs log nothing";
}

TEST_F(InvokerTest, ArgumentsParseByTheirTagsAndWhatDoesNotParsePassesTheZero) {
    // Each row is the first argument of Count, with "x" as the note. 2147483648 is one more than a
    // 32-bit int can hold, so it fails to parse, becomes an empty value and reaches the cheat as
    // 0.
    const struct {
        const char* type;
        const char* value;
        const char* ran;
        bool logged;
    } cases[] = {
        {"System.Int32", "130", "Count 130 x", false},
        {"System.Int32", " 42 ", "Count 42 x", false},
        {"System.Int32", "-7", "Count -7 x", false},
        {"System.Int32", "1.5", "Count 0 x", true},
        {"System.Int32", "2147483648", "Count 0 x", true},
        {"System.Int32", "", "Count 0 x", true},
        {"System.Guid", "5", "Count 0 x", true},  // a tag of none of the six kinds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " \"" + c.value + "\"");
        gRan.clear();
        // The log keeps growing over the rows, so each row is judged by how many errors it adds.
        const size_t errors = log.Count(LogLevel::Error);
        CheatMethodInvoker::Invoke(Record(kClass, kCount, {{c.type, c.value}, {"System.String", "x"}}));
        EXPECT_EQ(gRan, (std::vector<std::string>{c.ran}));
        EXPECT_EQ(log.Count(LogLevel::Error), errors + (c.logged ? 1 : 0));
        if (c.logged) {
            EXPECT_TRUE(log.Contains("The value cannot be parsed."));
        }
    }
    gRan.clear();
    CheatMethodInvoker::Invoke(Record(kClass, kToggle, {{"System.Boolean", " False "}}));
    CheatMethodInvoker::Invoke(Record(kClass, kMeasure, {{"System.Single", "1,000.5"}, {"System.Double", "-2e3"}}));
    CheatMethodInvoker::Invoke(Record(kClass, kAt, {{"System.DateTime", "2026-12-25 09:05:38.1234567"}, {"System.String", " as is "}}));
    // Numbers may carry group commas: "1,000.5" gives 1000.5. The string keeps its own spaces, so
    // two stand before "as is", one from the cheat and one from the argument.
    EXPECT_EQ(gRan, (std::vector<std::string>{"Toggle off", "Measure 1000.5", "At 2026-12-25 09:05:38.1234567  as is "}));
}

TEST_F(InvokerTest, AWrongCountAKindThatDoesNotFitOrAFailingCheatIsLoggedAndTheNextCallWorks) {
    CheatMethodInvoker::Invoke(Record(kClass, kCount, {{"System.Int32", "1"}}));
    EXPECT_TRUE(log.ContainsSubstring("takes 2 argument(s), 1 were given"));
    // The text "1" would read as a number, but the tag makes it a string, and a string is not
    // converted for an int parameter.
    CheatMethodInvoker::Invoke(Record(kClass, kCount, {{"System.String", "1"}, {"System.String", "x"}}));
    EXPECT_TRUE(log.ContainsSubstring("must be Int (System.Int32), not String"));
    // Both arguments parse and fit here; the error comes from the exception thrown inside the
    // cheat, whose text ends up in the log.
    CheatMethodInvoker::Invoke(Record(kClass, kMeasure, {{"System.Single", "-1"}, {"System.Double", "0"}}));
    EXPECT_TRUE(log.ContainsSubstring("failed: a negative length"));
    EXPECT_TRUE(gRan.empty());
    CheatMethodInvoker::Invoke(Record(kClass, kCount, {{"System.Int32", "2"}, {"System.String", "y"}}));
    EXPECT_EQ(gRan, (std::vector<std::string>{"Count 2 y"}));
}

TEST_F(InvokerTest, ACheatLeftOutOfTheListingStillRunsFromACallRecord) {
    // The tag is none of the six, so the text "[1,2]" is never read as a list. The argument
    // becomes an empty value, and the cheat sees zero elements.
    CheatMethodInvoker::Invoke(Record(kClass, kList, {{"System.Collections.Generic.List`1[System.Int32]", "[1,2]"}}));
    EXPECT_TRUE(log.Contains("The value cannot be parsed."));
    EXPECT_EQ(gRan, (std::vector<std::string>{"List 0"})) << "it gets an empty list";
}

TEST_F(InvokerTest, CallRecordsCarryTheValuesTypesAndTextsAndReadBackFromJson) {
    // The expected texts below are fixed, so the culture is pinned for this test and restored at
    // its end.
    CultureInfo::SetCurrent(CultureInfo::Invariant());
    const std::vector<CheatMethodInfo> all = CheatMethodInvoker::GetAllCheatMethods();
    const CheatMethodInvokeInfo count = CheatMethodInvoker::GetInvokeInfo(*Listed(all, "Count"), {130, std::string("Hola")});
    EXPECT_EQ(nlohmann::json(count), nlohmann::json::parse(R"({"classGUID":"0B7E5A1C-3D44-4F6A-9A10-5C2E7D8F9A01",
        "methodGUID":"1C8F6B2D-4E55-4A7B-8B21-6D3F8E9A0B12","parameters":[{"type":"System.Int32","value":"130"},
        {"type":"System.String","value":"Hola"}]})"));
    // Each value names its own type, and the text forms are invariant.
    const CheatMethodInvokeInfo kinds("c", "m", {true, 1.5f, 0.25, DateTime(2026, 12, 25, 9, 5, 38)});
    // "c" and "m" match no cheat, which does not matter: building a record looks nothing up.
    std::vector<std::string> written;
    for (const auto& p : kinds.Parameters()) written.push_back(p.type + "=" + p.value);
    EXPECT_EQ(written, (std::vector<std::string>{"System.Boolean=True", "System.Single=1.5", "System.Double=0.25",
                                                 "System.DateTime=2026-12-25 09:05:38.0000000"}));

    // A date the menu's editor left unset: the declared type and an empty text, run as the zero date.
    const CheatMethodInvokeInfo at = CheatMethodInvoker::GetInvokeInfo(*Listed(all, "At"), {MethodArg{}, std::string("t")});
    EXPECT_EQ(at.Parameters().at(0).type, "System.DateTime");
    EXPECT_EQ(at.Parameters().at(0).value, "");
    // Going through dump and parse proves that the record survives as text, including the empty
    // date value.
    const CheatMethodInvokeInfo read = nlohmann::json::parse(nlohmann::json(at).dump()).get<CheatMethodInvokeInfo>();
    CheatMethodInvoker::Invoke(read);
    CheatMethodInvoker::Invoke(nlohmann::json::parse(nlohmann::json(count).dump()).get<CheatMethodInvokeInfo>());
    EXPECT_TRUE(log.Contains("The value cannot be parsed."));
    // The unset date runs as year 1 after one logged parse error, and the record read back from
    // JSON runs after it with its original arguments.
    EXPECT_EQ(gRan, (std::vector<std::string>{"At 0001-01-01 00:00:00.0000000 t", "Count 130 Hola"}));
    CultureInfo::ResetCurrent();
}

}  // namespace
