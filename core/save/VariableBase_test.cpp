/*
 * Checks persistent variables through their public behaviour: type tags, typed and raw writes,
 * collections, the definitions asset and the records that declare variables. Tests that need
 * definitions run on SaveFixture and fetch them through SaveManager, then read a write back
 * through Value, GetValue and saved. The tests that write values call SaveManager::Initialize
 * first, while tag mapping and records are plain tests without the fixture. Log messages are part
 * of the checked behaviour, so a LogCapture is created before the call whose message it must
 * catch.
 */
#include "core/save/VariableBase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/save/AssetPaths.h"
#include "core/save/SaveTestSupport.h"
#include "core/save/VariableRecords.h"

using namespace platform;
using namespace Brackenfold::VuvodFramework;
using namespace savetest;

namespace {
using VariableBaseTest = SaveFixture;

// A record type without a tag of its own, so it can live only in a Null variable, as JSON. The
// defaulted comparison lets the tests compare whole records after a round trip.
struct Profile {
    int level = 0;
    std::string title;
    bool operator==(const Profile&) const = default;
};
// Must stand in the same namespace as Profile, because the JSON library finds the generated
// functions by argument-dependent lookup. With this form of the macro, a key missing from the JSON
// takes the value of a default-constructed Profile instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, level, title)
}  // namespace

TEST(PersistentTypeData, TagsFollowTheStaticType) {
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(5), TypeData::Int);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(1.5f), TypeData::Float);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(std::string()), TypeData::String);
    // Every text type is text.
    EXPECT_EQ(PersistentTypeData::GetEnumFromType("Zed"), TypeData::String);
    // Naming the template argument forces the pointer case, whatever type a bare literal would be
    // deduced as.
    EXPECT_EQ(PersistentTypeData::GetEnumFromType<const char*>("Zed"), TypeData::String);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(std::string_view("Zed")), TypeData::String);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(true), TypeData::Bool);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(DateTime()), TypeData::DateTime);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(1.5), TypeData::Double);
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(Color()), TypeData::Null);
    // A 64-bit integer is not folded into Int, so it gets Null just as a record does.
    EXPECT_EQ(PersistentTypeData::GetEnumFromType(int64_t{1}), TypeData::Null);
    // The mapping back is not symmetric: many types give Null, but Null gives std::string, because
    // what such a variable holds is its text.
    EXPECT_EQ(PersistentTypeData::GetTypeFromEnum(TypeData::Null), &typeid(std::string));
    // A number that is no tag gives a null pointer, so a caller has to check before using the
    // result.
    EXPECT_EQ(PersistentTypeData::GetTypeFromEnum(static_cast<TypeData>(7)), nullptr);
    EXPECT_EQ(static_cast<int>(TypeData::Null), 99);
}

// Follows one Int variable from its default to a stored value and back to the default. The flag
// passed to GetValue and the result of saved are opposites at each step, since both depend on
// whether a text is stored.
TEST_F(VariableBaseTest, AWriteStoresTheTextMarksTheSaveAndRaisesTheChangeEvent) {
    SaveManager::Initialize();
    VariableBase* coins = SaveManager::GetPersistentVariableBase(G(kCoins));
    int changes = 0;
    coins->ChangeVariableEvent.Subscribe([&] { ++changes; });
    bool def = false;
    EXPECT_EQ(coins->GetValue<int>(def), 7);
    EXPECT_TRUE(def);
    EXPECT_FALSE(coins->saved());
    coins->SetValue(8);
    EXPECT_EQ(coins->GetValue<int>(def), 8);
    EXPECT_FALSE(def);
    EXPECT_TRUE(coins->saved());
    // One write raises the event once; the reads before and after it do not count.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(coins->ValidateType(1));
    EXPECT_FALSE(coins->ValidateType(1.0));
    EXPECT_EQ(coins->GetDefaultValue<int>(), 7);
    EXPECT_EQ(coins->FullPath(), "Economy:Coins");
    EXPECT_EQ(coins->Collection(), SaveManager::SaveScritableFile()->Collections.GetCollection("Economy"));
    // A record that holds no text reads as the default and counts as not saved; the GUID text finds the same
    // definition.
    SaveManager::SaveScritableFile()->SetVariableValue(coins->IdVariable(), std::nullopt);
    // The earlier 8 is gone, and the default 7 comes back without having been written, which is
    // why saved is false below.
    EXPECT_EQ(coins->GetValue<int>(def), 7);
    EXPECT_TRUE(def);
    EXPECT_FALSE(coins->saved());
    EXPECT_EQ(coins->Value(), coins->DefaultValue());
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(std::string_view(kCoins)), coins);

    // The text "true" also reads as true; an empty stored text is a stored text.
    VariableBase* muted = SaveManager::GetPersistentVariableBase(G(kMuted));
    // The raw text keeps its surrounding spaces when stored; the bool reader is what accepts them.
    muted->SetValueText(" true ");
    EXPECT_TRUE(muted->GetValue<bool>());
    // Empty and absent differ: the empty text counts as saved and hides the default, so the bool
    // read below fails instead of falling back.
    muted->SetValueText("");
    EXPECT_TRUE(muted->saved());
    EXPECT_THROW(muted->GetValue<bool>(), ValueFormatError);
}

// The cases run in order on two shared variables. Each text differs from the one before it on the
// same variable, so a write that stored nothing would leave the old text and fail the comparison.
TEST_F(VariableBaseTest, EveryTextTypeIsStoredAsText) {
    SaveManager::Initialize();
    VariableBase* name = SaveManager::GetPersistentVariableBase(G(kName));
    VariableBase* coins = SaveManager::GetPersistentVariableBase(G(kCoins));
    // SetValue takes a const reference, so an array does not decay to a pointer there; buffer,
    // pointer and owned reach it as different template types.
    char buffer[] = "Ivy";
    const char* pointer = "Yan";
    const std::string owned = "Xu";
    struct Case {
        std::function<void()> write;
        VariableBase* variable;
        const char* stored;
    };
    // The lambdas capture by reference, so the locals above have to outlive the loop that calls
    // them.
    const std::vector<Case> cases = {
        {[&] { name->SetValue("Zed"); }, name, "Zed"},
        {[&] { name->SetValue(pointer); }, name, "Yan"},
        {[&] { name->SetValue(buffer); }, name, "Ivy"},
        {[&] { name->SetValue(std::string_view(owned)); }, name, "Xu"},
        {[&] { SaveManager::SetPersistentVariable(G(kName), std::string_view("Wu")); }, name, "Wu"},
        {[&] { SaveManager::SetPersistentVariable(kName, "Vi"); }, name, "Vi"},
        {[&] { SaveManager::SetPersistentVariable("Economy", "Name", std::string_view("Uma")); }, name, "Uma"},
        // Text into a number is parsed, as a std::string is.
        {[&] { coins->SetValue(" 12 "); }, coins, "12"},
        {[&] { SaveManager::SetPersistentVariable(G(kCoins), std::string_view("13")); }, coins, "13"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        testkit::LogCapture logs;
        cases[i].write();
        EXPECT_EQ(cases[i].variable->Value(), cases[i].stored);
        EXPECT_FALSE(logs.ContainsSubstring("Invalid Cast"));
        // A text written to the String variable matches its tag and logs nothing. The same text
        // written to the Int variable is converted first, and that path logs the mismatch even
        // when it succeeds.
        EXPECT_EQ(logs.ContainsSubstring("The type dont match"), cases[i].variable == coins);
    }
    EXPECT_TRUE(name->ValidateType("text"));
    EXPECT_FALSE(coins->ValidateType("text"));
}

TEST_F(VariableBaseTest, NullVariablesHoldRecordsAsJson) {
    SaveManager::Initialize();
    VariableBase* profile = SaveManager::GetPersistentVariableBase(G(kProfile));
    EXPECT_EQ(profile->GetValue<Profile>(), Profile());
    profile->SetValue(Profile{3, "Chef \"Ann\""});
    // The JSON is compact, with the quotes inside the title escaped.
    EXPECT_EQ(profile->Value(), "{\"level\":3,\"title\":\"Chef \\\"Ann\\\"\"}");
    EXPECT_EQ(profile->GetValue<Profile>(), (Profile{3, "Chef \"Ann\""}));
    // Without a type argument a Null variable gives its raw JSON text, so the variant holds a
    // string and not a Profile.
    EXPECT_EQ(std::get<std::string>(profile->GetValue()), profile->Value());
    // SetValueText does not check what it stores; broken JSON shows up only when a record is read
    // from it.
    profile->SetValueText("{broken");
    EXPECT_THROW(profile->GetValue<Profile>(), ValueFormatError);
    // A record cannot go into a plain variable, even directly.
    testkit::LogCapture logs;
    // A record has the Null tag, for which SetValue tries no conversion, so the write ends in the
    // logged refusal.
    SaveManager::GetPersistentVariableBase(G(kName))->SetValue(Profile{});
    EXPECT_TRUE(logs.Contains("Invalid Cast in Name!!!"));
}

TEST_F(VariableBaseTest, CollectionsIndexTheirVariablesAndKnowWhetherTheyAreEditable) {
    SaveController* c = SaveManager::SaveScritableFile();
    Collection* economy = c->Collections.GetCollection("Economy");
    ASSERT_TRUE(economy);
    EXPECT_EQ(economy->Vars.size(), 8u);
    EXPECT_EQ(economy->GetVariableID("Coins"), G(kCoins));
    // A name that is not found gives the zero GUID, not an exception.
    EXPECT_EQ(economy->GetVariableID(""), Guid());
    EXPECT_EQ(economy->GetVariable("Coins"), SaveManager::GetPersistentVariableBase(G(kCoins)));
    // This GUID is defined in the same controller, as the owner query below shows, but a
    // collection answers only for its own variables.
    EXPECT_EQ(economy->GetVariable(G(kEditor)), nullptr);
    EXPECT_TRUE(economy->ContainVariable("Name"));
    EXPECT_FALSE(economy->IsEditable());
    EXPECT_TRUE(c->Collections.GetCollection("Editor")->IsEditable());
    EXPECT_TRUE(c->Collections.GetCollection("Empty")->IsEditable());
    EXPECT_FALSE(Collection("ToDelete").IsEditable());
    EXPECT_EQ(c->Collections.GetCollectionListID("Editor"), 1);
    EXPECT_EQ(c->Collections.GetCollectionListID("Nope"), -1);
    EXPECT_EQ(c->VariablesIDFromOwner(Brackenfold::VarOwner::SaveManagerGUI), std::vector<Guid>{G(kEditor)});
    EXPECT_EQ(c->GetVariableID("Economy", "Nope"), Guid());

    // Two separate objects with the same fields are equal and hash alike; changing the default
    // text alone is enough to make them differ.
    VariableBase a(kCoins, "Coins", "Economy", TypeData::Int, "7");
    VariableBase b(kCoins, "Coins", "Economy", TypeData::Int, "7");
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.defaultValue = "8";
    EXPECT_FALSE(a.Equals(b));
    // Listing the same definition twice is refused when the collection is built.
    EXPECT_THROW(Collection("Twice", std::vector<const VariableBase*>{&a, &a}), std::invalid_argument);
    EXPECT_THROW(VariableBase("zz", "x", "y", TypeData::Int, "").IdVariable(), ValueFormatError);
}

// One definition has a bad GUID and one a good GUID; the bad one is logged and dropped without
// losing the other.
TEST_F(VariableBaseTest, DefinitionsWithoutAValidGuidAreLeftOutOfTheAsset) {
    testkit::LogCapture logs;
    // The asset has to be registered before the first SaveScritableFile call, which is where this
    // test expects it to be loaded. Tag and owner are given by name here.
    world.AddAsset("SaveManager/CollectionsNew",
                   "{\"type\":\"SaveController\",\"Variables\":[{\"idVariable\":\"bad\",\"nameVariable\":\"X\",\"nameCollection\":\"C\"},"
                   "{\"idVariable\":\"0a1b2c3d-0000-4000-8000-000000000001\",\"nameVariable\":\"Coins\",\"nameCollection\":\"C\","
                   "\"idType\":\"Double\",\"owner\":\"Tutorial\",\"defaultValue\":\"2.5\"}],\"Collections\":[{\"nameCollection\":\"C\"}]}");
    EXPECT_EQ(SaveManager::SaveScritableFile()->Variables.size(), 1u);
    EXPECT_TRUE(logs.Contains("[SaveManager] The variable definition \"C:X\" has no valid GUID (\"bad\"); it was left out."));
    // The fallback is 0.0, so reading 2.5 proves that the default text of the definition was found
    // and parsed.
    EXPECT_DOUBLE_EQ(SaveManager::GetPersistentVariable("C:Coins", 0.0), 2.5);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase(G(kCoins))->Owner(), Brackenfold::VarOwner::Tutorial);
}

// Checks that a declaration, its VariableRev, its disk form and a VariableBase all describe the
// same variable.
TEST(VariableRecords, DeclarationsAndTheirAssetForm) {
    const Guid id = *Guid::TryParse(kCoins);
    NewVariableInfo<int> coins("Economy", "Coins", 7, "d", id);
    EXPECT_EQ(coins.defValueString, "7");
    EXPECT_EQ(coins.typeData, TypeData::Int);
    NewVariableInfo<Color> tint("Look", "Tint", Color(1, 0, 0, 1), "", id);
    EXPECT_EQ(tint.defValueString, "{\"r\":1.0,\"g\":0.0,\"b\":0.0,\"a\":1.0}");
    // genericClass carries text that is taken as it stands: this one is not valid JSON, yet it is
    // neither quoted nor rejected.
    NewVariableInfo<genericClass> raw("Look", "Raw", genericClass("{as is"), "", id);
    EXPECT_EQ(raw.defValueString, "{as is");
    EXPECT_EQ(raw.typeData, TypeData::Null);

    VariableRev rev("Coins", "7", TypeData::Int, "Economy", "d", id);
    EXPECT_TRUE(rev == coins);
    VariableDisk disk = rev.ToDisk();
    EXPECT_EQ(disk.idVariable, "0a1b2c3d-0000-4000-8000-000000000001");
    // Going to disk form and back must lose nothing, or declarations would no longer match what
    // was saved from them.
    EXPECT_TRUE(VariableRev::FromDisk(disk) == rev);
    EXPECT_TRUE(VariableBase(kCoins, "Coins", "Economy", TypeData::Int, "7", Brackenfold::VarOwner::System, "d").GetVariableRev() == rev);
    // The sign is kept, as with the C++ remainder: -123 gives -3, not 3.
    EXPECT_EQ(IdGenerator::lastDigit(-123), -3);

    ResourcesAssetPath p("Inventory", "InventoryDatabase", ".asset");
    // The path inside Resources has no extension, while the full path adds the root folder and the
    // extension.
    EXPECT_EQ(p.AssetPathInResources, "Inventory/InventoryDatabase");
    EXPECT_EQ(p.AssetFullPath, "Assets/Resources/Inventory/InventoryDatabase.asset");
    EXPECT_EQ(AddressablesAssetPath("Audio", "Db", ".asset").FolderFullPath, "Assets/Resources_moved/Audio");
    ResourcesFolderPathFormat f("Levels/{0}", 3);
    EXPECT_EQ(f.PathInResources, "Levels/3");
    // FolderName stops before the placeholder, whereas the two paths have 3 filled in for it.
    EXPECT_EQ(f.FolderName, "Levels");
    EXPECT_EQ(f.FullPath, "Assets/Resources/Levels/3");
}
