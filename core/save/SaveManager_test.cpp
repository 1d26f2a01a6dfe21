/*
 * Drives the process-wide save through its static functions against the stored preferences:
 * lookups, typed conversions, the debounced write, recovery from bad loads, backups and
 * memory-only globals. Many tests put a text under "CollectionN", let the first read or write
 * trigger the load, and then compare what is stored. That order matters, because the first use
 * loads whatever the preferences hold at that moment, and a handler has to be subscribed before
 * the load it counts. Since the state is static, a second first load within one test needs
 * ResetForNewWorld. Stored texts are compared exactly, so member order, GUID case and number
 * spelling are part of what is checked.
 */
#include "core/save/SaveManager.h"

#include <gtest/gtest.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <nlohmann/json.hpp>

#include "core/save/SaveTestSupport.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Culture.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace savetest;

namespace {
using SaveManagerTest = SaveFixture;
// The GUID of Economy:Coins as the save writes it, in lower case whatever the case of a loaded
// record. Expected "CollectionN" texts are built from it.
const std::string kCoinsLower = "0a1b2c3d-0000-4000-8000-000000000001";
}  // namespace

TEST_F(SaveManagerTest, FirstRunStoresAnEmptySaveAndAnnouncesTheLoadOnce) {
    int loads = 0;
    // Subscribing does not count as a first use: Initialized is still false afterwards, so the
    // handler is in place before the load it counts.
    SaveManager::OnDeserializeSave().Subscribe([&] { ++loads; });
    EXPECT_FALSE(SaveManager::Initialized());
    SaveManager::Initialize();
    // The repeated call must load nothing, or the count below would be 2.
    SaveManager::Initialize();
    EXPECT_TRUE(SaveManager::Initialized());
    EXPECT_EQ(loads, 1);
    // An absent save becomes an empty array during initialization itself, so the key exists
    // although nothing is marked as changed.
    EXPECT_EQ(Stored(), "[]");
    EXPECT_FALSE(SaveController::Dirty());
    // The first use installs the save's culture on this thread.
    EXPECT_EQ(CultureInfo::Current().ShortDatePattern, "yyyy-MM-dd");
    // Seven fraction digits give one digit per 100-nanosecond tick, which is what lets a stored
    // date come back exactly.
    EXPECT_EQ(CultureInfo::Current().LongTimePattern, "HH:mm:ss.fffffff");
}

TEST_F(SaveManagerTest, AWriteIsStoredOnceThreeSecondsAfterTheLastWriteOfABurst) {
    SaveManager::Initialize();
    VariableBase* coins = SaveManager::GetPersistentVariableBase(G(kCoins));
    ASSERT_TRUE(coins);
    int changes = 0;
    coins->ChangeVariableEvent.Subscribe([&] { ++changes; });

    // This write at 0 ms would be due at 3000 ms. The second write at 2000 ms moves the deadline
    // to 5000 ms, and running 2999 ms more stops at 4999 ms, one short of it.
    SaveManager::SetPersistentVariable(G(kCoins), 8);
    EXPECT_TRUE(SaveController::Dirty());
    RunTimer(2000);
    SaveManager::SetPersistentVariable(G(kCoins), 9);  // restarts the count
    // ChangeVariableEvent is raised with each of the two writes at once and does not wait for the
    // debounce.
    EXPECT_EQ(changes, 2);
    RunTimer(2999);
    EXPECT_EQ(Stored(), "[]");
    // The timer's callback only hands the write to the main thread.
    world.timers().Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(Stored(), "[]");
    // Exactly one hand-over is queued for two writes. Until the dispatcher is drained the stored
    // text stays old, so a reader of "CollectionN" must not assume that an expired timer means a
    // finished write.
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    world.Step();  // the frame loop drains the dispatcher
    EXPECT_EQ(Stored(), "[{\"value\":\"9\",\"IdVariable\":\"" + kCoinsLower + "\"}]");
    EXPECT_FALSE(SaveController::Dirty());
    EXPECT_FALSE(SaveController::SaveTimerPending());
    // Ten further seconds queue nothing, which shows that the timer does not repeat after it has
    // fired.
    RunTimer(10000);
    EXPECT_EQ(MainThread::PendingCount(), 0u);
    // The value the save holds, written again, changes nothing: no write is due and no timer counts.
    SaveManager::SetPersistentVariable(G(kCoins), 9);
    EXPECT_FALSE(SaveController::Dirty());
    EXPECT_FALSE(SaveController::SaveTimerPending());
}

TEST_F(SaveManagerTest, ReadsDefaultsAndStoredTextsByTheirTypes) {
    bool def = false;
    // For a defined variable without a stored text the result is the definition's own default, 7,
    // and not the caller's 0; def is still true. The caller's argument counts just when the
    // variable is undefined, as in the last check of this test.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), def, 0), 7);
    EXPECT_TRUE(def);
    EXPECT_FLOAT_EQ(SaveManager::GetPersistentVariable(G(kSpeed), 0.0f), 1.5f);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kName), std::string()), "Bob");
    EXPECT_FALSE(SaveManager::GetPersistentVariable(G(kMuted), true));
    // 1234567 ticks are 0.1234567 seconds, so the default date in the definition is read down to
    // its last digit.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kLogin), DateTime()).Ticks(), DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567);

    SaveManager::SetPersistentVariable(G(kCoins), 8);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), def, 0), 8);
    EXPECT_FALSE(def);
    EXPECT_TRUE(SaveManager::GetPersistentVariableBase(G(kCoins))->saved());

    SaveManager::SetPersistentVariable(G(kMoney), 0.1 + 0.2);
    // As a double, 0.1 + 0.2 is 0.30000000000000004. The text "0.3" shows that doubles are written
    // with fewer digits than an exact round trip of every bit would need.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kMoney))->Value(), "0.3");
    SaveManager::SetPersistentVariable(G(kSpeed), 1e10f);
    // The spelling is part of the stored format: a capital E with a signed exponent here, and
    // "True" with a capital letter below.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kSpeed))->Value(), "1E+10");
    SaveManager::SetPersistentVariable(G(kMuted), true);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kMuted))->Value(), "True");

    // Every tick survives; the date's text is the save culture's general form.
    DateTime when(DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567);
    SaveManager::SetPersistentVariable(G(kLogin), when);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kLogin))->Value(), "2024-03-05 14:07:09.1234567");
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kLogin), DateTime()), when);

    // An undefined variable gives the caller's default.
    EXPECT_EQ(SaveManager::GetPersistentVariable(Guid::NewGuid(), def, 42), 42);
    EXPECT_TRUE(def);
}

TEST_F(SaveManagerTest, ReadsThatDoNotConvertFailToTheCaller) {
    SaveManager::Initialize();
    VariableBase* name = SaveManager::GetPersistentVariableBase(G(kName));
    // The two failures differ in kind. "Bob" is a text that does not parse as an int, giving
    // ValueFormatError, while a plain variable has no reading as a record type such as Color,
    // giving InvalidCastError.
    EXPECT_THROW(name->GetValue<int>(), ValueFormatError);
    EXPECT_THROW(name->GetValue<Color>(), InvalidCastError);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kCoins))->GetValue<std::string>(), "7");
    // GetValue without a type returns a variant holding the variable's own type, so std::get would
    // throw if an Int variable held anything but int32_t.
    EXPECT_EQ(std::get<int32_t>(SaveManager::GetPersistentVariableBase(G(kCoins))->GetValue()), 7);
}

// Writes each value to a variable of another plain type and checks the resulting text together
// with the log. A conversion that works still logs the mismatch; a refused one adds the "Invalid
// Cast" line and stores nothing.
TEST_F(SaveManagerTest, WritesOfAnotherTypeAreConvertedOrRejectedWithTheirLogLines) {
    SaveManager::Initialize();
    struct Case {
        const char* id;
        std::function<void()> write;
        std::string stored;  // the value text after the write ("-" when nothing is stored)
        // Set for the rows whose write is refused. Each of them expects "-", because a refusal
        // must leave the variable without a stored text.
        bool invalidCast;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is parsed and
    // written anew, so " 12 " becomes "12". Any non-zero number is True, including 0.25 and -0.5,
    // which truncation to an int would turn into False. The last four rows are refused: dates and
    // numbers do not convert into each other, 3e10 exceeds the int32 maximum of 2147483647, and
    // NaN has no integer value.
    const std::vector<Case> cases = {
        {kSpeed, [] { SaveManager::SetPersistentVariable(G(kSpeed), 5); }, "5", false},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), 2.5); }, "2", false},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), 3.5); }, "4", false},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), true); }, "1", false},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), std::string(" 12 ")); }, "12", false},
        {kMuted, [] { SaveManager::SetPersistentVariable(G(kMuted), 2); }, "True", false},
        {kMuted, [] { SaveManager::SetPersistentVariable(G(kMuted), -1); }, "True", false},
        {kMuted, [] { SaveManager::SetPersistentVariable(G(kMuted), 0); }, "False", false},
        {kMuted, [] { SaveManager::SetPersistentVariable(G(kMuted), 0.25); }, "True", false},
        {kMuted, [] { SaveManager::SetPersistentVariable(G(kMuted), -0.5f); }, "True", false},
        {kMuted, [] { SaveManager::SetPersistentVariable(G(kMuted), 0.0); }, "False", false},
        {kName, [] { SaveManager::SetPersistentVariable(G(kName), 1.25); }, "1.25", false},
        {kName, [] { SaveManager::SetPersistentVariable(G(kName), DateTime(2024, 1, 2)); }, "2024-01-02 00:00:00.0000000", false},
        {kLogin, [] { SaveManager::SetPersistentVariable(G(kLogin), std::string("2023-12-31 23:59:59")); }, "2023-12-31 23:59:59.0000000", false},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), DateTime(2024, 1, 2)); }, "-", true},
        {kLogin, [] { SaveManager::SetPersistentVariable(G(kLogin), 5); }, "-", true},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), 3e10); }, "-", true},
        {kCoins, [] { SaveManager::SetPersistentVariable(G(kCoins), std::nan("")); }, "-", true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Restoring an empty save removes the value of the previous row. Otherwise a refused write
        // would show an earlier row's text instead of "-".
        SaveManager::RestoreBackup("[]");
        VariableBase* v = SaveManager::GetPersistentVariableBase(G(cases[i].id));
        testkit::LogCapture logs;
        cases[i].write();
        EXPECT_TRUE(logs.Contains("The type dont match in " + v->nameVariable));
        EXPECT_EQ(logs.Contains("Invalid Cast in " + v->nameVariable + "!!!"), cases[i].invalidCast);
        EXPECT_EQ(v->saved() ? v->Value() : "-", cases[i].stored);
    }
    // A text that does not parse fails the write.
    EXPECT_THROW(SaveManager::SetPersistentVariable(G(kCoins), std::string("ten")), ValueFormatError);
}

TEST_F(SaveManagerTest, RecordsAndPlainValuesWrittenAgainstTheVariablesKindAreIgnored) {
    SaveManager::Initialize();
    testkit::LogCapture logs;
    // WriteVariable compares whether the written type and the variable are both records, tagged
    // TypeData::Null. When just one of them is, it returns before SetValue, which is why not even
    // the type mismatch line is logged here.
    SaveManager::SetPersistentVariable(G(kCoins), Color(1, 0, 0, 1));
    SaveManager::SetPersistentVariable(G(kProfile), 5);
    EXPECT_EQ(logs.Lines().size(), 0u);
    EXPECT_FALSE(SaveManager::GetPersistentVariableBase(G(kCoins))->saved());
    EXPECT_FALSE(SaveManager::GetPersistentVariableBase(G(kProfile))->saved());

    // A record in a Null variable is its JSON text; an empty text reads as the zero record.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kProfile), Vector3(9, 9, 9)), Vector3());
    SaveManager::SetPersistentVariable(G(kProfile), Vector3(0.1f, 2, -3));
    // The members are written with float precision: 0.1f appears as 0.1 and not as
    // 0.10000000149011612, and whole numbers keep their ".0".
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kProfile))->Value(), "{\"x\":0.1,\"y\":2.0,\"z\":-3.0}");
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kProfile), Vector3()), Vector3(0.1f, 2, -3));
    // Numbers beyond float's range saturate; a member that is not a number stays zero.
    constexpr float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(Brackenfold::VuvodFramework::detail::RecordFromJson<Vector3>(R"({"x":1e300,"y":"a","z":-1e300})"), Vector3(kMax, 0, -kMax));
    SaveManager::Serialize();
    // A record's JSON is stored as a string inside the save's own JSON, so its quotes appear
    // escaped once in the stored text.
    EXPECT_NE(Stored().find("\"value\":\"{\\\"x\\\":0.1,\\\"y\\\":2.0,\\\"z\\\":-3.0}\""), std::string::npos);
}

TEST_F(SaveManagerTest, LooksUpByGuidValueByExactGuidTextAndByQualifiedName) {
    VariableBase* upper = SaveManager::GetPersistentVariableBase(G(kUpper));
    ASSERT_TRUE(upper);
    // Parsed into a Guid, the lower-case spelling finds the definition, because values are
    // compared and letter case is gone.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(*Guid::TryParse("0a1b2c3d-0000-4000-8000-0000000000aa")), upper);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(std::string_view(kUpper)), upper);
    // As text the GUID must match the authored spelling character for character. This definition
    // is authored in upper case, so the lower-case text of the same GUID finds nothing.
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(std::string_view("0a1b2c3d-0000-4000-8000-0000000000aa")), nullptr);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Economy:Upper"), upper);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Economy:Upper:ignored"), upper);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Economy", "Upper"), upper);
    // Collection names are case-sensitive too, so "economy" is not "Economy".
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("economy:Upper"), nullptr);
    // A collection without variables still exists, so this check cannot stand in for a test that
    // it has any.
    EXPECT_TRUE(SaveManager::ExistCollection("Empty"));
    EXPECT_FALSE(SaveManager::ExistCollection("Gone"));
    // A definition whose collection does not exist is reachable by GUID only.
    EXPECT_TRUE(SaveManager::ExistPersistentVariable(G(kOrphan)));
    EXPECT_FALSE(SaveManager::ExistPersistentVariable("Gone", "Orphan"));

    SaveManager::SetPersistentVariable("Economy:Coins", 11);
    bool def = true;
    EXPECT_EQ(SaveManager::GetPersistentVariable("Economy:Coins", def, 0), 11);
    EXPECT_FALSE(def);
    // The value written by qualified name is read back by collection and name and then by GUID
    // text, so the three forms reach one variable.
    EXPECT_EQ(SaveManager::GetPersistentVariable("Economy", "Coins", 0), 11);
    EXPECT_EQ(SaveManager::GetPersistentVariable(std::string_view(kCoins), 0), 11);
    EXPECT_EQ(SaveManager::GetPersistentVariable("Economy:Nope", def, -1), -1);
    EXPECT_TRUE(def);
}

TEST_F(SaveManagerTest, AnAddressFoundOnceIsLookedUpAgainOnceTheDefinitionsChange) {
    VariableBase* coins = SaveManager::GetPersistentVariableBase("Economy:Coins");
    ASSERT_TRUE(coins);
    // These finders are asked both before and after the definitions change. An answer remembered
    // from before, whether a variable or a miss, must not outlive the change.
    VariableByAddress byName, byGuid, later;
    VariablesOfCollection economy("Economy");
    EXPECT_EQ(economy.Find("Coins"), coins);
    EXPECT_EQ(economy.Find("Coins"), coins);
    EXPECT_EQ(economy.Find("Later"), nullptr);
    EXPECT_EQ(economy.Find(""), nullptr);
    EXPECT_EQ(byName.Find("Economy:Coins"), coins);
    EXPECT_EQ(byName.Find("Economy:Coins"), coins);
    EXPECT_EQ(byGuid.Find(kCoins), coins);
    // The finder that just answered for Coins gets a different address. Reusing its answer without
    // comparing addresses would return Coins here.
    EXPECT_EQ(byName.Find("Economy:Speed"), SaveManager::GetPersistentVariableBase(G(kSpeed))) << "another address";
    // This miss is asked again below, once the variable has been defined.
    EXPECT_EQ(later.Find("Economy:Later"), nullptr);

    // A definition added and indexed is found where it was missing.
    SaveController* definitions = SaveManager::SaveScritableFile();
    // The list owns its definitions through unique_ptr, so adding one moves owners at most and
    // leaves pointers to the existing variables, such as coins, valid.
    definitions->Variables.push_back(
        std::make_unique<VariableBase>("0a1b2c3d-0000-4000-8000-000000000012", "Later", "Economy", TypeData::Int, "1"));
    // Lookups go through the indexes, so an addition to the list has to be followed by a rebuild.
    // The finders must then drop their remembered misses as well.
    definitions->RebuildIndexes();
    ASSERT_TRUE(SaveManager::GetPersistentVariableBase("Economy:Later"));
    EXPECT_EQ(later.Find("Economy:Later"), SaveManager::GetPersistentVariableBase("Economy:Later"));
    EXPECT_EQ(economy.Find("Later"), SaveManager::GetPersistentVariableBase("Economy:Later"));

    // Definitions that are gone are never served: a new world without the asset has none.
    SaveManager::ResetForNewWorld();
    Resources::ClearOverrides();
    // With the overrides cleared and the content root pointing at a place without the asset, the
    // next lookup loads no definitions at all.
    Resources::SetContentRoot(testkit::TempDir().path());
    testkit::LogCapture logs;
    EXPECT_EQ(byName.Find("Economy:Speed"), nullptr);
    EXPECT_EQ(byGuid.Find(kCoins), nullptr);
    EXPECT_EQ(economy.Find("Coins"), nullptr);
}

TEST_F(SaveManagerTest, WritesToUndefinedVariablesLogOrStaySilentByTheirForm) {
    SaveManager::Initialize();
    testkit::LogCapture logs;
    // The single qualified text is checked against the definitions first and returns silently when
    // it names nothing.
    SaveManager::SetPersistentVariable("Economy:Nope", 1);
    EXPECT_EQ(logs.Lines().size(), 0u);
    // The two-part form turns the names into a GUID without that check. Unknown names give the
    // empty GUID, so the log line shows zeros and not the names that were asked for.
    SaveManager::SetPersistentVariable("Nope", "Coins", 1);
    EXPECT_TRUE(logs.Contains("ERROR: 00000000-0000-0000-0000-000000000000 Dont exist"));
    SaveManager::SetPersistentVariable(std::string_view("not-a-guid"), 1);
    EXPECT_TRUE(logs.Contains("ERROR: not-a-guid Dont exist"));
    const Guid unknown = Guid::NewGuid();
    SaveManager::SetPersistentVariable(unknown, 1);
    EXPECT_TRUE(logs.Contains("ERROR: " + unknown.ToString() + " Dont exist"));
    EXPECT_EQ(Stored(), "[]");
    // A failed write must not mark the save as changed, or a pointless debounced write would
    // follow.
    EXPECT_FALSE(SaveController::Dirty());
}

TEST_F(SaveManagerTest, UpperCaseStoredGuidsLoadAndAreWrittenBackLowercase) {
    // Member names match in any letter case, "Value" and "IDVARIABLE" included. An unknown member
    // such as "extra" is ignored and is missing from the next write.
    Preferences::SetString("CollectionN", "[{\"Value\":\"21\",\"IDVARIABLE\":\"0A1B2C3D-0000-4000-8000-000000000001\",\"extra\":1},"
                                          "{\"value\":null,\"IdVariable\":\"0a1b2c3d-0000-4000-8000-000000000003\"}]");
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 21);
    // A record without text reads as the default.
    EXPECT_FALSE(SaveManager::GetPersistentVariableBase(G(kName))->saved());
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kName), std::string()), "Bob");
    SaveManager::Serialize();
    // The record with a null text is written back as null. It is neither dropped nor turned into
    // an empty text, which would no longer read as the default.
    EXPECT_EQ(Stored(), "[{\"value\":\"21\",\"IdVariable\":\"" + kCoinsLower +
                            "\"},{\"value\":null,\"IdVariable\":\"0a1b2c3d-0000-4000-8000-000000000003\"}]");
}

TEST_F(SaveManagerTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsEmpty) {
    // The array is cut off, so the text as a whole fails to parse and no record can be taken from
    // it.
    Preferences::SetString("CollectionN", "[{\"value\":\"1\"");
    testkit::LogCapture logs;
    int loads = 0;
    std::vector<std::string> lost;
    SaveManager::OnDeserializeSave().Subscribe([&] { ++loads; });
    SaveManager::OnSaveLost().Subscribe([&](const std::string& where) { lost.push_back(where); });
    // This read is the first use and triggers the load. With nothing readable, Coins falls back to
    // its definition's 7.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 7);
    // The load event is raised for a lost save too, so code waiting for it is not left hanging.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(lost, std::vector<std::string>{"it was kept under the stored preference \"CollectionN_unreadable\""});
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), "[{\"value\":\"1\"");
    SaveManager::SetPersistentVariable(G(kCoins), 9);
    SaveManager::Serialize();
    EXPECT_EQ(Stored(), "[{\"value\":\"9\",\"IdVariable\":\"" + kCoinsLower + "\"}]");
    // Writing the new save replaces "CollectionN" alone; the copy keeps the unreadable text
    // unchanged.
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), "[{\"value\":\"1\"");
}

TEST_F(SaveManagerTest, RecordsWithBadGuidsAreSkippedAndTheFirstOfARepeatedGuidIsKept) {
    const std::string text = "[{\"value\":\"1\",\"IdVariable\":\"oops\"},{\"value\":\"2\",\"IdVariable\":\"" + kCoinsLower +
                             "\"},{\"value\":\"3\",\"IdVariable\":\"" + kCoinsLower + "\"},5]";
    Preferences::SetString("CollectionN", text);
    testkit::LogCapture logs;
    // Three records fail in different ways: "oops" is not a GUID, the second Coins record repeats
    // one already read, and 5 is not an object. The value 2 wins because it comes first.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 2);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 4u);  // three records and the note on the kept text
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), text);
    SaveManager::Serialize();
    // The skipped records are gone from the written save, so from here on they exist just in the
    // copy made at load time.
    EXPECT_EQ(Stored(), "[{\"value\":\"2\",\"IdVariable\":\"" + kCoinsLower + "\"}]");
}

TEST_F(SaveManagerTest, ASingleUnreadableRecordKeepsTheStoredSaveAside) {
    const std::string text = "[{\"value\":\"2\",\"IdVariable\":\"" + kCoinsLower + "\"},{\"value\":\"1\",\"IdVariable\":\"oops\"}]";
    Preferences::SetString("CollectionN", text);
    testkit::LogCapture logs;
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 2);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 2u);  // the record and the note on the kept text
    // The copy is the complete stored text, with the good record in it, and not merely the record
    // that failed.
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), text);
}

TEST_F(SaveManagerTest, ValuesOfUndefinedVariablesAreKeptInTheSave) {
    const std::string text = "[{\"value\":\"x\",\"IdVariable\":\"11111111-2222-3333-4444-555555555555\"}]";
    Preferences::SetString("CollectionN", text);
    SaveManager::SetPersistentVariable(G(kCoins), 1);
    SaveManager::Serialize();
    // Loaded records keep their place and a newly written variable is appended, so the unknown
    // record comes first. Dropping it would lose the player's value should its definition come
    // back.
    EXPECT_EQ(Stored(), "[{\"value\":\"x\",\"IdVariable\":\"11111111-2222-3333-4444-555555555555\"},"
                        "{\"value\":\"1\",\"IdVariable\":\"" + kCoinsLower + "\"}]");
}

TEST_F(SaveManagerTest, BackupsRoundTripAndRestoresAnnounceThemselvesInOrder) {
    SaveManager::SetPersistentVariable(G(kCoins), 50);
    // Quotes, a backslash and a line break in the name make the round trip depend on correct JSON
    // escaping.
    SaveManager::SetPersistentVariable(G(kName), std::string("Ann \"the\" \\ \n"));
    EXPECT_EQ(SaveManager::MakeBackup(), "[]");  // not written yet
    SaveManager::Serialize();
    const std::string backup = SaveManager::MakeBackup();
    EXPECT_NE(backup, "[]");

    SaveManager::SetGlobalVar("Session", true);
    SaveManager::SetPersistentVariable(G(kCoins), 99);
    // Money has no record in the backup. The restore therefore has to remove this value, as the
    // saved() check below shows, and not just overwrite the variables that the backup lists.
    SaveManager::SetPersistentVariable(G(kMoney), 3.0);
    std::vector<std::string> order;
    int changes = 0;
    // Subscribed after the writes above, so that just the restore itself could raise the count.
    SaveManager::GetPersistentVariableBase(G(kCoins))->ChangeVariableEvent.Subscribe([&] { ++changes; });
    SaveManager::OnDeserializeSave().Subscribe([&] { order.push_back("loaded"); });
    SaveManager::OnSaveRestoreBackUp().Subscribe([&] { order.push_back("restored"); });
    testkit::LogCapture logs;
    EXPECT_TRUE(SaveManager::RestoreBackup(backup));
    EXPECT_TRUE(logs.Contains("Restore"));
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "restored"}));
    // A restore replaces values without raising ChangeVariableEvent. Code that shows a variable
    // has to refresh on the load or restore event as well, or it keeps showing the old value.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 50);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kName), std::string()), "Ann \"the\" \\ \n");
    EXPECT_FALSE(SaveManager::GetPersistentVariableBase(G(kMoney))->saved());
    // Globals are not part of the save, so a restore leaves them as they were.
    EXPECT_TRUE(SaveManager::GetGlobalVar("Session", false));
    // A pending debounced write stores the restored values, not the ones before the restore.
    RunTimer(3000);
    EXPECT_EQ(Stored(), backup);
}

TEST_F(SaveManagerTest, AnUnreadableBackupIsRefusedAndChangesNothing) {
    SaveManager::SetPersistentVariable(G(kCoins), 50);
    SaveManager::Serialize();
    const std::string before = Stored();
    int restores = 0;
    SaveManager::OnSaveRestoreBackUp().Subscribe([&] { ++restores; });
    // The three texts fail at different points: valid JSON that is not an array, an array cut
    // short, and no JSON at all.
    for (const char* bad : {"{\"value\":1}", "[{", "not json"}) {
        SCOPED_TRACE(bad);
        testkit::LogCapture logs;
        EXPECT_FALSE(SaveManager::RestoreBackup(bad));
        EXPECT_EQ(logs.Count(LogLevel::Error), 2u);  // "Restore" and the refusal
        EXPECT_EQ(Stored(), before);
        // The value in memory is unchanged as well as the stored text, so the check has to come
        // before anything is replaced.
        EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 50);
    }
    EXPECT_EQ(restores, 0);
}

TEST_F(SaveManagerTest, RestartCollectionReloadsTheStoredValuesAndKeepsGlobals) {
    SaveManager::SetGlobalVar("When", DateTime(2024, 1, 1));
    SaveManager::SetGlobalVar("Flag", true);
    SaveManager::SetPersistentVariable(G(kCoins), 5);
    SaveManager::Serialize();
    SaveManager::SetPersistentVariable(G(kCoins), 6);  // not written: dropped by the reload
    int loads = 0;
    SaveManager::OnDeserializeSave().Subscribe([&] { ++loads; });
    SaveManager::RestartCollection();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 5);
    // The text of a global is formed like that of a stored variable, with the save culture's date
    // format and "True" for a bool.
    EXPECT_EQ(SaveManager::GetStringGlobalVar("When"), "2024-01-01 00:00:00.0000000");
    EXPECT_EQ(SaveManager::GetStringGlobalVar("Flag"), "True");
    EXPECT_EQ(SaveManager::GetGlobalType("Flag"), &typeid(bool));
    // Globals are not converted on reading: a bool asked for as an int throws, and the default
    // passed in does not hide the mistake. The default is returned just for a name that does not
    // exist.
    EXPECT_THROW(SaveManager::GetGlobalVar("Flag", 0), InvalidCastError);
    EXPECT_EQ(SaveManager::GetGlobalVar("Missing", 3), 3);
    EXPECT_FALSE(SaveManager::ExistVar("Missing"));
    EXPECT_EQ(SaveManager::GetStringGlobalVar("Missing"), std::nullopt);
}

TEST_F(SaveManagerTest, AMissingDefinitionsAssetLeavesNoVariablesButKeepsTheSave) {
    Resources::ClearOverrides();
    Resources::SetContentRoot(testkit::TempDir().path());
    Preferences::SetString("CollectionN", "[{\"value\":\"4\",\"IdVariable\":\"" + kCoinsLower + "\"}]");
    testkit::LogCapture logs;
    // With no definitions even Coins is undefined, so the caller's -1 is returned and not the
    // stored 4.
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), -1), -1);
    EXPECT_TRUE(logs.ContainsSubstring("[SaveManager] The variable definitions \"SaveManager/CollectionsNew\" could not be loaded"));
    SaveManager::Serialize();
    // The stored value is treated like that of any undefined variable and written back, so a
    // missing asset does not cost the player the save.
    EXPECT_EQ(Stored(), "[{\"value\":\"4\",\"IdVariable\":\"" + kCoinsLower + "\"}]");
}

TEST_F(SaveManagerTest, TheGameSceneInitializesTheSaveAndDropsItsInitializer) {
    Resources::ClearOverrides();  // the game's own definitions
    int loads = 0;
    SaveManager::OnDeserializeSave().Subscribe([&] { ++loads; });
    // Loading the scene runs the initializer's Awake within the call, so the save is ready before
    // any frame has been stepped.
    SceneManager::LoadSceneNow("Scenes/Game");
    EXPECT_TRUE(SaveManager::Initialized());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Stored(), "[]");
    // The game's own definitions are in place.
    EXPECT_EQ(SaveManager::GetPersistentVariable("System:Level", 0), 1);
    // Start needs a frame to run, and its Destroy has to take effect before the object is looked
    // for, hence the steps.
    world.Step();
    world.Step();
    EXPECT_EQ(GameObject::Find("SaveManagerInitializator"), nullptr);
    // Another object of the scene is still found, so the initializer's absence is not explained by
    // an empty scene.
    EXPECT_NE(GameObject::Find("Vuvod"), nullptr);
}

TEST_F(SaveManagerTest, ValuesSurviveClosingAndReopeningTheStoredPreferences) {
    testkit::TempDir dir;
    const std::string file = dir.File("preferences.json");
    const DateTime when(DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567);
    {
        // The file store has to be in place before the first write, since that write loads the
        // save from the current store.
        Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
        SaveManager::SetPersistentVariable(G(kCoins), -12);
        SaveManager::SetPersistentVariable(G(kSpeed), 0.25f);
        // The name holds a non-ASCII letter, so the text encoding must survive the file as well.
        SaveManager::SetPersistentVariable(G(kName), std::string("Zoë"));
        SaveManager::SetPersistentVariable(G(kMuted), true);
        SaveManager::SetPersistentVariable(G(kLogin), when);
        SaveManager::SetPersistentVariable(G(kMoney), 1234567.891);
        SaveManager::SetPersistentVariable(G(kProfile), Color(0.5f, 0.25f, 1, 1));
        // The debounced write ends on the file: nothing else saves before the "kill".
        RunTimer(3000);
        // No unflushed change remains, so the debounced write also sends the preferences to their
        // file. Without that flush the values would be lost if the process ended here.
        EXPECT_FALSE(Preferences::Changed());
    }
    // A new process: a fresh save manager over a new store on the same file.
    SaveManager::ResetForNewWorld();
    // A second store object has to read the file for itself, so nothing the first one held in
    // memory can satisfy the reads below.
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), -12);
    EXPECT_FLOAT_EQ(SaveManager::GetPersistentVariable(G(kSpeed), 0.0f), 0.25f);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kName), std::string()), "Zoë");
    EXPECT_TRUE(SaveManager::GetPersistentVariable(G(kMuted), false));
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kLogin), DateTime()), when);
    EXPECT_DOUBLE_EQ(SaveManager::GetPersistentVariable(G(kMoney), 0.0), 1234567.891);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kProfile), Color()), Color(0.5f, 0.25f, 1, 1));
}

// A stored text that does not read as its variable's type is skipped and logged, the variable reads its
// default, the other records are kept and the stored save is kept aside; no read of the loaded save throws.
TEST_F(SaveManagerTest, StoredTextsThatDoNotFitTheirTypeAreSkippedAndKeptAside) {
    struct Case {
        const char* id;
        const char* text;
    };
    // Each text fails its type for its own reason: "1.5" has a fraction where an Int is read, 1e39
    // exceeds float's maximum of about 3.4e38, NaN and the infinities are refused even for Double,
    // and "{oops" is not JSON.
    const Case cases[] = {
        {kCoins, "abc"}, {kCoins, "1.5"},   {kMoney, "NaN"},  {kMoney, "Infinity"}, {kMoney, "-Infinity"}, {kSpeed, "nan"},
        {kSpeed, "1e39"}, {kMuted, "maybe"}, {kLogin, "soon"}, {kProfile, "{oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.text);
        // Each case starts from empty preferences and a fresh manager. A copy left by the previous
        // case would send the next one to "CollectionN_unreadable-1", and the check on the plain
        // key would fail.
        SaveManager::ResetForNewWorld();
        Preferences::DeleteAll();
        const std::string text = "[{\"value\":\"" + std::string(c.text) + "\",\"IdVariable\":\"" + c.id +
                                 "\"},{\"value\":\"Ann\",\"IdVariable\":\"" + kName + "\"}]";
        Preferences::SetString("CollectionN", text);
        testkit::LogCapture logs;
        SaveManager::Initialize();
        VariableBase* v = SaveManager::GetPersistentVariableBase(G(c.id));
        EXPECT_FALSE(v->saved());
        // The bad text must not linger in the variable: GetValue now parses the definition's
        // default, which does read as the type.
        EXPECT_NO_THROW(v->GetValue());
        EXPECT_TRUE(logs.ContainsSubstring("does not read as " + PersistentTypeData::Name(v->IdType()) + "; it was skipped"));
        EXPECT_EQ(SaveManager::GetPersistentVariable(G(kName), std::string()), "Ann");
        EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), text);
    }
    // Texts that fit, and texts of variables the definitions do not know, stay.
    SaveManager::ResetForNewWorld();
    Preferences::DeleteAll();
    const std::string fine = "[{\"value\":\"-5\",\"IdVariable\":\"" + kCoinsLower + "\"},{\"value\":\"1E+300\",\"IdVariable\":\"" +
                             kMoney + "\"},{\"value\":\"x\",\"IdVariable\":\"11111111-2222-3333-4444-555555555555\"}]";
    Preferences::SetString("CollectionN", fine);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), -5);
    EXPECT_DOUBLE_EQ(SaveManager::GetPersistentVariable(G(kMoney), 0.0), 1e300);
    // No copy is made when nothing was skipped. The text of an undefined variable has no type to
    // be checked against, so it does not count as unreadable.
    EXPECT_FALSE(Preferences::HasKey("CollectionN_unreadable"));
    SaveManager::Serialize();
    // The written text equals the loaded one, with the order of the records and the spelling
    // "1E+300" unchanged.
    EXPECT_EQ(Stored(), fine);
}

TEST_F(SaveManagerTest, EveryBadLoadKeepsItsOwnCopy) {
    Preferences::SetString("CollectionN", "[{\"value\":\"1\"");
    SaveManager::Initialize();
    const std::string second = "[{\"value\":\"abc\",\"IdVariable\":\"" + kCoinsLower + "\"}]";
    Preferences::SetString("CollectionN", second);
    // The three bad texts are loaded through Initialize, RestartCollection and Deserialize in
    // turn. Each load takes the first free key, giving the plain name, then "-1", then "-2", and
    // no earlier copy is overwritten.
    SaveManager::RestartCollection();
    // "{}" is valid JSON, but a save has to be an array, so it is kept aside like a broken text.
    Preferences::SetString("CollectionN", "{}");
    testkit::LogCapture logs;
    SaveManager::Deserialize();
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), "[{\"value\":\"1\"");
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable-1"), second);
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable-2"), "{}");
    EXPECT_TRUE(logs.ContainsSubstring("It was kept under \"CollectionN_unreadable-2\""));
}

// A "CollectionN" that is not a text gives an empty save, but it is logged and kept before the first write.
TEST_F(SaveManagerTest, ASaveOfAnotherKindIsLoggedAndKeptBeforeAnythingWrites) {
    Preferences::SetInt("CollectionN", 5);
    testkit::LogCapture logs;
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 7);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(logs.ContainsSubstring("\"CollectionN\" holds an int where a string is read"));
    // The int is copied as an int under a key of its own, apart from the "CollectionN_unreadable"
    // copies, which hold texts.
    EXPECT_EQ(Preferences::GetInt("CollectionN_wrong_kind"), 5);
    SaveManager::SetPersistentVariable(G(kCoins), 9);
    SaveManager::Serialize();
    // "CollectionN" holds a text by now, so this load finds no wrong kind and makes no second
    // copy.
    SaveManager::Deserialize();
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 9);
    EXPECT_EQ(Preferences::GetInt("CollectionN_wrong_kind"), 5);
    EXPECT_FALSE(Preferences::HasKey("CollectionN_wrong_kind-1"));
}

TEST_F(SaveManagerTest, AValueThatCannotBeReadBackIsNotStored) {
    SaveManager::SetPersistentVariable(G(kMoney), 2.5);
    testkit::LogCapture logs;
    // A load would skip a NaN or infinite text, so the write refuses such a value and the last
    // good one, 2.5, stays.
    SaveManager::SetPersistentVariable(G(kMoney), std::numeric_limits<double>::quiet_NaN());
    SaveManager::SetPersistentVariable(G(kMoney), std::numeric_limits<double>::infinity());
    SaveManager::SetPersistentVariable(G(kSpeed), -std::numeric_limits<float>::infinity());
    SaveManager::SetPersistentVariable(G(kCoins), std::numeric_limits<double>::quiet_NaN());  // converted: refused too
    EXPECT_EQ(logs.Count(LogLevel::Error), 4u);
    EXPECT_DOUBLE_EQ(SaveManager::GetPersistentVariable(G(kMoney), 0.0), 2.5);
    // Speed and Coins were never written successfully, so after the refusals they still read as
    // their defaults, 1.5 and 7.
    EXPECT_FLOAT_EQ(SaveManager::GetPersistentVariable(G(kSpeed), 0.0f), 1.5f);
    EXPECT_EQ(SaveManager::GetPersistentVariable(G(kCoins), 0), 7);
}

TEST_F(SaveManagerTest, ACallerKeepsTheLoadedSaveAsideOncePerLoad) {
    // -500 is a proper Int, so the load accepts it and keeps no copy. Whether the value makes
    // sense is left to the caller, who asks for the copy.
    const std::string text = "[{\"value\":\"-500\",\"IdVariable\":\"" + kCoinsLower + "\"}]";
    Preferences::SetString("CollectionN", text);
    SaveManager::Initialize();
    SaveManager::SetPersistentVariable(G(kCoins), 0);
    SaveManager::Serialize();
    // Serialize has already replaced the stored text, yet the copy holds -500. The text of the
    // last load is therefore remembered apart from "CollectionN".
    EXPECT_EQ(SaveManager::KeepLoadedSaveAside(), "CollectionN_unreadable");
    EXPECT_EQ(SaveManager::KeepLoadedSaveAside(), std::nullopt);
    EXPECT_EQ(Preferences::GetString("CollectionN_unreadable"), text);
    SaveManager::Deserialize();
    // A new load allows one more copy, and since the first key is taken it goes to "-1".
    EXPECT_EQ(SaveManager::KeepLoadedSaveAside(), "CollectionN_unreadable-1");
}

// A busy inn changes a value every second or two; the debounce alone would never write it.
TEST_F(SaveManagerTest, AValueChangedEverySecondReachesTheFileWithinTheLongestWait) {
    testkit::TempDir dir;
    const std::string file = dir.File("preferences.json");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    SaveManager::Initialize();
    RunTimer(0);
    // Parses the file anew on each call. Asking Preferences instead would show a value held in
    // memory before it had reached the disk. A missing key gives an empty text.
    auto onDisk = [&] {
        PreferenceStore::Values values;
        std::string reason;
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        FilePreferenceStore::ReadText(ss.str(), values, reason);
        auto it = values.find("CollectionN");
        return it == values.end() ? std::string() : std::get<std::string>(it->second);
    };
    int firstOnDisk = -1, writes = 0;
    std::string last;
    // Each turn writes and then runs one second, so the three-second debounce is restarted before
    // it can expire. Any write seen inside the loop must come from the longest wait, and the loop
    // variable equals the seconds elapsed.
    for (int second = 1; second <= 120; ++second) {
        SaveManager::SetPersistentVariable(G(kCoins), second);
        RunTimer(1000);
        const std::string now = onDisk();
        // Counts a change of the file just when it contains a value, so the empty "[]" of the
        // first run is not taken for a write.
        if (now != last && now.find("\"value\":\"") != std::string::npos) {
            ++writes;
            if (firstOnDisk < 0) firstOnDisk = second;
        }
        last = now;
    }
    EXPECT_GE(firstOnDisk, 1);
    EXPECT_LE(firstOnDisk, SaveController::saveLongestWait / 1000);
    // The quotient is the number of full waits that fit into the 120 seconds; a longest wait of 30
    // seconds, for example, would require at least 4 writes.
    EXPECT_GE(writes, 120 / (SaveController::saveLongestWait / 1000));
    // The last change still waits for the debounce alone.
    RunTimer(SaveController::saveVarTimer);
    EXPECT_NE(onDisk().find("\"value\":\"120\""), std::string::npos);
}

// A "CollectionN" the stored preferences could not read (a text stored as a number): the game's whole
// progress is said lost, with the file kept aside, not passed over as one preference of many.
TEST_F(SaveManagerTest, ASaveTheStoredPreferencesCouldNotReadIsSaidLost) {
    testkit::TempDir dir;
    const std::string file = dir.File("preferences.json");
    // "CollectionN" is declared a string but holds the number 17, so that entry cannot be read,
    // while "MySessions" beside it is well formed.
    dir.Write("preferences.json", R"({"MySessions": {"type": "int", "value": 4}, "CollectionN": {"type": "string", "value": 17}})");
    auto store = std::make_shared<FilePreferenceStore>(file);
    Preferences::SetStore(store);
    // The path is needed for the expected message below, so the test stops here if the store has
    // put no file aside.
    ASSERT_FALSE(store->SetAsidePath().empty());
    testkit::LogCapture logs;
    std::vector<std::string> lost;
    SaveManager::OnSaveLost().Subscribe([&](const std::string& where) { lost.push_back(where); });
    SaveManager::Initialize();
    // There is no save text to copy under a "CollectionN_unreadable" key, so the message names the
    // file that the store kept instead.
    EXPECT_EQ(lost, std::vector<std::string>{"the stored preferences were kept as \"" + store->SetAsidePath() + "\""});
    EXPECT_TRUE(logs.ContainsSubstring("The game's save \"CollectionN\" could not be read from the stored preferences, so the game's "
                                       "progress is lost and it starts over"));
    // One unreadable entry does not cost the others: the session count from the same file is still
    // there.
    EXPECT_EQ(Preferences::GetInt("MySessions"), 4);
    // Loading again must not announce the same loss a second time.
    SaveManager::RestartCollection();
    EXPECT_EQ(lost.size(), 1u) << "said once";
}
