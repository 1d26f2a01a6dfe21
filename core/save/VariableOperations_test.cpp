/*
 * Exercises the operations on saved variables at three levels: a single operation, a batch, and a
 * batch read from JSON. The fixture initialises SaveManager, captures the log and finds variables
 * by GUID text, so a test can compare the result, the value and the message of one call. A single
 * call throws on text that isn't a number, while a batch logs that and returns false. Expected
 * values build on the fixture's defaults, such as 7 for kCoins.
 */
#include "core/save/VariableOperations.h"

#include <gtest/gtest.h>

#include "core/save/SaveTestSupport.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace savetest;

namespace {

// The base fixture and the log capture are built before Initialize runs, so messages from the
// initialisation are captured too.
struct VariableOperationsTest : SaveFixture {
    testkit::LogCapture log;
    VariableOperationsTest() { SaveManager::Initialize(); }

    // The pointer is dereferenced unchecked, so id must name a defined variable.
    VariableBase& Var(const char* id) { return *SaveManager::GetPersistentVariableBase(G(id)); }
    // The operand comes last here so that it can be left out, as for Negation; the returned
    // aggregate takes the operand before the operation.
    static SaveManager::OperationOnVariable Op(const char* id, VarOperations op, std::string operand = {}) {
        return {id, std::move(operand), op};
    }
};

// One row: start is forced into the variable, the operation runs, and stored is the text expected
// afterwards.
struct Case {
    const char* id;
    const char* start;
    VarOperations op;
    const char* operand;
    const char* stored;  // null: invalid, nothing changes
};

}  // namespace

TEST_F(VariableOperationsTest, TheOperationTableOnIntFloatDoubleBoolAndOtherTags) {
    // An Int result is cut towards zero: 10 / 4 = 2.5 is stored as 2, and 10 + 2.9 = 12.9 as 12.
    // Floor takes the operand as the degree of a root, so 27 with 3 gives 3. Negating -2147483648
    // gives 2147483648, one above the largest Int, and ends at 2147483647. Assign checks the text
    // against the tag, so 4.5 is refused for an Int. Code 9 counts as valid for an Int but not for
    // a Bool.
    const Case cases[] = {
        {kCoins, "10", VarOperations::Division, "4", "2"},
        {kCoins, "10", VarOperations::Floor, "2", "3"},  // the square root, 3.16, truncated
        {kCoins, "10", VarOperations::Negation, "", "-10"},
        {kCoins, "10", VarOperations::Modulus, "3", "1"},
        {kCoins, "-10", VarOperations::Modulus, "3", "-1"},  // the sign of x
        {kCoins, "10", VarOperations::Reset, "", "7"},
        {kCoins, "10", VarOperations::Addition, "2.9", "12"},
        {kCoins, "10", VarOperations::Subtraction, "12", "-2"},
        {kCoins, "10", VarOperations::Multiplication, "2.5", "25"},
        {kCoins, "10", VarOperations::Exponentiation, "3", "1000"},
        {kCoins, "10", VarOperations::Assign, "42", "42"},
        {kCoins, "10", VarOperations::Assign, "4.5", nullptr},  // not an Int text
        {kCoins, "10", VarOperations::Assign, "abc", nullptr},
        {kCoins, "10", static_cast<VarOperations>(9), "5", "10"},  // codes above the table keep x
        {kCoins, "10", static_cast<VarOperations>(-2), "5", nullptr},
        // Integer results saturate; NaN gives 0.
        {kCoins, "10", VarOperations::Division, "0", "2147483647"},
        {kCoins, "-10", VarOperations::Division, "0", "-2147483648"},
        {kCoins, "10", VarOperations::Multiplication, "1E+10", "2147483647"},
        {kCoins, "-2147483648", VarOperations::Negation, "", "2147483647"},
        {kCoins, "10", VarOperations::Modulus, "0", "0"},
        {kSpeed, "1.5", VarOperations::Multiplication, "3", "4.5"},
        {kSpeed, "1.5", VarOperations::Negation, "", "-1.5"},
        {kSpeed, "0.1", VarOperations::Addition, "0.2", "0.3"},  // rounded to 32 bits
        // Results that are not finite would not read back: refused, the value kept.
        {kSpeed, "1", VarOperations::Multiplication, "1E+300", nullptr},
        {kMoney, "10", VarOperations::Division, "0", nullptr},
        {kMoney, "-1", VarOperations::Floor, "2", nullptr},  // NaN
        {kMoney, "0.1", VarOperations::Addition, "0.2", "0.3"},
        {kMoney, "27", VarOperations::Floor, "3", "3"},
        {kMoney, "2", VarOperations::Exponentiation, "0.5", "1.4142135623731"},
        {kMuted, "True", VarOperations::Negation, "", "False"},
        {kMuted, "false", VarOperations::Negation, "", "True"},
        {kMuted, "True", VarOperations::Addition, "1", nullptr},
        {kMuted, "True", static_cast<VarOperations>(9), "1", nullptr},
        {kMuted, "True", VarOperations::Assign, "false", "false"},  // stored as it stands
        {kMuted, "True", VarOperations::Assign, "maybe", nullptr},
        {kMuted, "True", VarOperations::Reset, "", "False"},
        {kName, "Ann", VarOperations::Negation, "", nullptr},
        {kName, "Ann", VarOperations::Addition, "1", nullptr},
        {kName, "Ann", VarOperations::Assign, "", ""},
        {kLogin, "2024-01-02 03:04:05", VarOperations::Negation, "", nullptr},
        {kLogin, "2024-01-02 03:04:05", VarOperations::Assign, "2025-06-07 08:09:10", "2025-06-07 08:09:10"},
        {kLogin, "2024-01-02 03:04:05", VarOperations::Assign, "soon", nullptr},
        {kProfile, "{}", VarOperations::Assign, "{\"level\":2}", "{\"level\":2}"},
        {kProfile, "{}", VarOperations::Assign, "{level", nullptr},
        {kProfile, "{}", VarOperations::Multiplication, "2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Var(c.id).FullPath()) + " " + VarOperationsName(c.op) + " " + c.operand);
        Var(c.id).SetValueText(c.start);
        // A refusal logged by an earlier row would otherwise be found again and fail a later,
        // valid row.
        log.Clear();
        const bool valid = SaveManager::ApplyOperation(Var(c.id), Op(c.id, c.op, c.operand));
        EXPECT_EQ(valid, c.stored != nullptr);
        EXPECT_EQ(Var(c.id).Value(), c.stored ? c.stored : c.start);
        const bool notFinite = log.ContainsSubstring("gives a number that is not finite; the value was left as it was.");
        // A refusal logs one of two messages, for an operation that doesn't suit the variable or
        // for a result that isn't finite; a valid row logs neither.
        EXPECT_EQ(log.Contains("Invalid operation for variable type") || notFinite, c.stored == nullptr);
    }
}

TEST_F(VariableOperationsTest, AnOperationLogsItsNameTheTagAndTheCurrentValueThenWritesThroughTheVariable) {
    VariableBase& coins = Var(kCoins);
    coins.SetValueText("12");
    // The timer is stopped once the starting value is set, so the save that RunTimer lets through
    // below is due to the operation.
    SaveController::StopSaveTimer();
    int changes = 0;
    coins.ChangeVariableEvent.Subscribe([&] { ++changes; });

    EXPECT_TRUE(SaveManager::ApplyOperation(coins, Op(kCoins, VarOperations::Addition, "3")));
    // The logged value is the one before the operation, 12, although 12 + 3 = 15 is stored.
    EXPECT_TRUE(log.Contains("Addition Int 12"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(SaveController::Dirty());
    RunTimer(3000);
    EXPECT_NE(Stored().find("{\"value\":\"15\",\"IdVariable\":\"" + std::string(kCoins) + "\"}"), std::string::npos);

    EXPECT_FALSE(SaveManager::ApplyOperation(Var(kMuted), Op(kMuted, VarOperations::Addition, "1")));
    EXPECT_TRUE(log.Contains("Addition Bool False"));
    EXPECT_EQ(changes, 1);
    // Code 12 has no name, so its number is logged instead, and coins keeps 15.
    SaveManager::ApplyOperation(coins, Op(kCoins, static_cast<VarOperations>(12), "1"));
    EXPECT_TRUE(log.Contains("12 Int 15"));
}

// Text that can't be read as a number throws, whether it is the operand or the current value; an
// operation the tag doesn't support returns false instead.
TEST_F(VariableOperationsTest, ANonNumericOperandOrValueRaisesTheFormatErrorOfTheOperation) {
    EXPECT_THROW(SaveManager::ApplyOperation(Var(kCoins), Op(kCoins, VarOperations::Addition, "ten")), OperandFormatError);
    Var(kMoney).SetValueText("lots");
    EXPECT_THROW(SaveManager::ApplyOperation(Var(kMoney), Op(kMoney, VarOperations::Negation)), OperandFormatError);
    Var(kMuted).SetValueText("perhaps");
    EXPECT_THROW(SaveManager::ApplyOperation(Var(kMuted), Op(kMuted, VarOperations::Negation)), OperandFormatError);
    // Reset and Assign read no number.
    EXPECT_TRUE(SaveManager::ApplyOperation(Var(kMoney), Op(kMoney, VarOperations::Reset)));
    EXPECT_EQ(Var(kMoney).Value(), "0");
}

// One unusable entry makes the result false but doesn't stop the entries around it. From the
// defaults, kCoins goes 7 + 5 = 12, kMuted turns from False to True, and kUpper goes 3 * 2 = 6.
TEST_F(VariableOperationsTest, ABatchSkipsUndefinedAndInvalidOperationsAndReportsThem) {
    const std::vector<SaveManager::OperationOnVariable> batch = {
        Op(kCoins, VarOperations::Addition, "5"),
        Op("0a1b2c3d-0000-4000-8000-0000000000ff", VarOperations::Addition, "5"),  // not defined
        Op("not-a-guid", VarOperations::Reset),
        Op(kMuted, VarOperations::Addition, "1"),  // invalid for Bool
        Op(kMuted, VarOperations::Negation),
        Op(kUpper, VarOperations::Multiplication, "2"),  // GUID text in another letter case
    };
    EXPECT_FALSE(SaveManager::VariablesAssimilation(batch));
    EXPECT_EQ(Var(kCoins).Value(), "12");
    EXPECT_EQ(Var(kMuted).Value(), "True");
    EXPECT_EQ(Var(kUpper).Value(), "6");
    EXPECT_TRUE(log.Contains("[SaveManager] The operation Addition names \"0a1b2c3d-0000-4000-8000-0000000000ff\", which is not a "
                             "defined variable; it was skipped."));
    EXPECT_TRUE(log.Contains("[SaveManager] The operation Reset names \"not-a-guid\", which is not a defined variable; it was skipped."));
    EXPECT_TRUE(log.Contains("Invalid operation for variable type"));

    // The result is true when no entry failed, so an empty batch succeeds as well.
    EXPECT_TRUE(SaveManager::VariablesAssimilation({Op(kCoins, VarOperations::Reset), Op(kMuted, VarOperations::Negation)}));
    EXPECT_TRUE(SaveManager::VariablesAssimilation({}));
}

// Unlike an undefined or unsupported entry, an unreadable number ends the batch: kCoins keeps 7 +
// 1 = 8, and kSpeed stays at 1.5 because its entry is not reached.
TEST_F(VariableOperationsTest, AFormatErrorIsLoggedAndEndsTheBatchKeepingTheOperationsBeforeIt) {
    const std::vector<SaveManager::OperationOnVariable> batch = {
        Op(kCoins, VarOperations::Addition, "1"),
        Op(kMoney, VarOperations::Addition, "a lot"),
        Op(kSpeed, VarOperations::Addition, "1"),
    };
    bool result = true;
    EXPECT_NO_THROW(result = SaveManager::VariablesAssimilation(batch));
    EXPECT_FALSE(result);
    EXPECT_EQ(Var(kCoins).Value(), "8");
    EXPECT_EQ(Var(kMoney).Value(), "0");
    EXPECT_EQ(Var(kSpeed).Value(), "1.5");
    // Entries are counted from 0: entry 1 failed, one entry follows it, and entry 0 was applied.
    EXPECT_TRUE(log.Contains("[SaveManager] The operand \"a lot\" of Addition on \"Economy:Money\" does not read as a number. "
                             "Operation 1 and the 1 after it were not applied; the operations applied before it: 0."));
}

// The operation numbers are enumerator values: 4 multiplies, so 7 * 3 = 21, and 1 negates, so
// False becomes True with no value given. The unknown member extra is ignored.
TEST_F(VariableOperationsTest, JsonBatchesInTheRecordForm) {
    const std::string json = std::string(R"({"Variables":[{"idVariable":")") + kCoins + R"(","value":"3","operation":4},)" +
                             R"({"idVariable":")" + kName + R"(","value":"Zoe"},)" +  // no operation: Assign
                             R"({"idVariable":")" + kMuted + R"(","operation":1,"extra":true}]})";
    EXPECT_TRUE(SaveManager::JSONAssimilation(json));
    EXPECT_EQ(Var(kCoins).Value(), "21");
    EXPECT_EQ(Var(kName).Value(), "Zoe");
    EXPECT_EQ(Var(kMuted).Value(), "True");

    SaveManager::OperationsOnVariables batch;
    batch.Variables = {Op(kCoins, VarOperations::Reset, "x")};
    // Reset travels as -1 and its operand is written although unused; reading the text back takes
    // kCoins from 21 to its default.
    EXPECT_EQ(batch.ToJson(), std::string(R"({"Variables":[{"idVariable":")") + kCoins + R"(","value":"x","operation":-1}]})");
    EXPECT_TRUE(SaveManager::JSONAssimilation(batch.ToJson()));
    EXPECT_EQ(Var(kCoins).Value(), "7");
    EXPECT_TRUE(SaveManager::JSONAssimilation("{}"));
}

// A text of the wrong shape is refused whole, whereas an unusable element is left out and the
// others still run.
TEST_F(VariableOperationsTest, JsonThatIsNotABatchOrHoldsUnusableOperationsIsRefused) {
    EXPECT_FALSE(SaveManager::JSONAssimilation("{\"Variables\":[{"));
    EXPECT_FALSE(SaveManager::JSONAssimilation("[1,2]"));
    EXPECT_FALSE(SaveManager::JSONAssimilation(R"({"Variables":{"idVariable":"x"}})"));
    EXPECT_TRUE(log.Contains("[SaveManager] The member \"Variables\" of the variable operations is not an array."));

    // An operation given by name or out of the 32-bit range would otherwise read as an assignment.
    const std::string json = std::string(R"({"Variables":[7,{"idVariable":")") + kCoins + R"(","value":"3","operation":"Addition"},)" +
                             R"({"idVariable":")" + kCoins + R"(","value":"3","operation":4294967298},)" +
                             R"({"idVariable":")" + kSpeed + R"(","value":"2","operation":4}]})";
    // 4294967298 is 2^32 + 2, so its low 32 bits alone would read as code 2. The last element
    // still applies, 1.5 * 2 = 3, while the overall result is false.
    EXPECT_FALSE(SaveManager::JSONAssimilation(json));
    EXPECT_EQ(Var(kCoins).Value(), "7");
    EXPECT_EQ(Var(kSpeed).Value(), "3");
    EXPECT_TRUE(log.Contains("[SaveManager] Variable operation 0 is not a JSON object; it was left out."));
    EXPECT_TRUE(log.Contains("[SaveManager] Variable operation 1 has an \"operation\" that is not a 32-bit integer; it was left out."));
    EXPECT_TRUE(log.Contains("[SaveManager] Variable operation 2 has an \"operation\" that is not a 32-bit integer; it was left out."));
}
