/*
 * Checks how JSON assets and scenes become objects: absent or wrongly typed fields, references
 * between assets, records, interface references, clones and folder listings. The asset and
 * component types here register under their own names, the JSON names them in "type", and loading
 * builds the object and hands it a reader for its fields. Tests put their data into a
 * testkit::World before loading it, and LogCapture collects the lines that faulty data leaves.
 * Loaded assets are cached by path, so pointers from separate loads can be compared.
 */
#include "platform/engine/AssetReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneReader.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

// Shares no base with Object, so an asset and a component can both implement it; InterfaceRef is
// tested against one of each.
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

// A catalog entry that names its catalog, and a catalog that lists its entries: each sees the other.
struct TestCatalog;
struct TestEntry : Asset, INamed {
    // The defaults are neither empty nor zero, so a kept default can be told from a field that was
    // cleared.
    std::string title = "untitled";
    int price = 7;
    double weight = 0.5;
    TestCatalog* catalog = nullptr;
    std::string Label() const override { return "entry " + title; }
    void Read(const AssetReader& r) override {
        r.Read("title", title);
        r.Read("price", price);
        r.Read("weight", weight);
        r.ReadAsset("catalog", catalog);
    }
};
// A plain record, not an asset: ReadRecords needs a default constructor and this Read, and takes
// no registration.
struct TestCost {
    int amount = 1;
    std::string currency = "Soft";
    void Read(const AssetReader& r) {
        r.Read("amount", amount);
        r.Read("currency", currency);
    }
};
struct TestCatalog : Asset {
    std::vector<TestEntry*> entries;
    std::vector<TestCost> costs;
    InterfaceRef<INamed> featured;
    void Read(const AssetReader& r) override {
        r.ReadAssets("entries", entries);
        // Clears the list, then builds a fresh TestCost for each element, so a field missing from
        // one element gets the default and not its neighbour's value.
        r.ReadRecords("costs", costs);
        r.ReadInterface("featured", featured);
    }
};
// The macro registers the type's name as written here, without its namespaces, and that is what
// "type" in the JSON must match.
NH_REGISTER_ASSET(TestEntry);
NH_REGISTER_ASSET(TestCatalog);

TEST(AssetReaderTest, AssetsThatNameEachOtherEachSeeTheOther) {
    testkit::World world;
    world.AddAsset("Shop/Catalog", R"({"type":"TestCatalog","entries":["Shop/Chair","Shop/Lamp"],"featured":"Shop/Lamp"})");
    world.AddAsset("Shop/Chair", R"({"type":"TestEntry","title":"Chair","catalog":"Shop/Catalog"})");
    world.AddAsset("Shop/Lamp", R"({"type":"TestEntry","title":"Lamp","catalog":"Shop/Catalog"})");

    // Loading from either end gives the same objects.
    auto* chair = Resources::Load<TestEntry>("Shop/Chair");
    ASSERT_NE(chair, nullptr);
    ASSERT_NE(chair->catalog, nullptr);
    // Already cached by now: reading Chair loaded Catalog, whose list named Chair again and got
    // the object still being read. A Read may therefore meet assets whose own fields are not
    // filled yet, and should store the pointer without using what it points to.
    auto* catalog = Resources::Load<TestCatalog>("Shop/Catalog");
    EXPECT_EQ(chair->catalog, catalog);
    ASSERT_EQ(catalog->entries.size(), 2u);
    EXPECT_EQ(catalog->entries[0], chair);
    EXPECT_EQ(catalog->entries[1]->catalog, catalog);
    ASSERT_TRUE(catalog->featured);
    EXPECT_EQ(catalog->featured->Label(), "entry Lamp");
}

TEST(AssetReaderTest, AbsentOrMistypedFieldsKeepTheirDefaults) {
    testkit::World world;
    testkit::LogCapture log;
    // One case per member: wrong-typed values, out-of-range numbers and missing references.
    world.AddAsset("A/Wrong", R"({"type":"TestEntry","title":5,"price":"x","weight":[]})");
    // 1e300 is far beyond an int and is held at the largest one; the whole number 3 is a good
    // value for a double.
    world.AddAsset("A/Huge", R"({"type":"TestEntry","price":1e300,"weight":3})");
    // This is minus 2 to the 32nd, whose low 32 bits are all zero: a plain cut to int would give
    // 0, where the read must give the smallest int.
    world.AddAsset("A/Negative", R"({"type":"TestEntry","price":-4294967296})");
    // Of the five entries only "A/Huge" names an asset that exists. The costs hold a good record,
    // one with a wrongly typed amount, and a bare number.
    world.AddAsset("A/Lists", R"({"type":"TestCatalog","entries":[5,"",null,"A/None","A/Huge"],"costs":[{"amount":3},{"currency":"Hard","amount":true},7]})");

    auto* wrong = Resources::Load<TestEntry>("A/Wrong");
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->title, "untitled");
    EXPECT_EQ(wrong->price, 7);
    EXPECT_EQ(wrong->weight, 0.5);
    EXPECT_EQ(Resources::Load<TestEntry>("A/Huge")->price, std::numeric_limits<int>::max());
    EXPECT_EQ(Resources::Load<TestEntry>("A/Huge")->weight, 3.0);
    EXPECT_EQ(Resources::Load<TestEntry>("A/Negative")->price, std::numeric_limits<int>::min());

    auto* lists = Resources::Load<TestCatalog>("A/Lists");
    ASSERT_NE(lists, nullptr);
    ASSERT_EQ(lists->entries.size(), 1u);  // the bad entries are logged and skipped
    EXPECT_EQ(lists->entries[0]->ResourcePath(), "A/Huge");
    // Unlike the list of references, a list of records keeps its places: the bare 7 becomes a
    // third cost with all its defaults.
    ASSERT_EQ(lists->costs.size(), 3u);
    EXPECT_EQ(lists->costs[0].amount, 3);
    EXPECT_EQ(lists->costs[1].currency, "Hard");
    // A JSON true is not taken as the number 1: it is mistyped, and the 1 seen here is the
    // default.
    EXPECT_EQ(lists->costs[1].amount, 1);
    EXPECT_EQ(lists->costs[2].currency, "Soft");
    EXPECT_TRUE(log.ContainsSubstring("names the missing asset \"A/None\""));
}

TEST(AssetReaderTest, ADeeplyNestedAssetIsRefusedWithAnErrorNotTheStack) {
    testkit::World world;
    testkit::LogCapture log;
    world.AddAsset("A/Deep", std::string(8001, '[') + std::string(8001, ']'));
    // The nesting sits inside one field of an otherwise good record; the whole asset is refused,
    // not just that field defaulted.
    world.AddAsset("A/DeepEntry", R"({"type":"TestEntry","title":)" + std::string(5000, '[') + std::string(5000, ']') + "}");
    EXPECT_EQ(Resources::Load("A/Deep"), nullptr);
    EXPECT_EQ(Resources::Load<TestEntry>("A/DeepEntry"), nullptr);
    nlohmann::json out;
    // Reading the raw JSON keeps the same depth limit as loading an asset does.
    EXPECT_FALSE(Resources::ReadJson("A/Deep", out));
    EXPECT_TRUE(log.ContainsSubstring("[Resources] The asset \"A/Deep\" is refused: The JSON text nests deeper than 128 levels"));
}

TEST(AssetReaderTest, EachMistypedFieldIsLoggedOnceNamingItAndItsAsset) {
    testkit::World world;
    world.AddAsset("M/Wrong", R"({"type":"TestEntry","title":5,"price":"x","weight":null,"catalog":7})");
    // Leaves out weight and catalog, so it covers absent fields as well as good ones.
    world.AddAsset("M/Fine", R"({"type":"TestEntry","title":"Bench","price":3})");
    testkit::LogCapture log;
    auto* wrong = Resources::Load<TestEntry>("M/Wrong");
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->title, "untitled");
    EXPECT_EQ(wrong->price, 7);
    EXPECT_EQ(wrong->weight, 0.5);  // null is no value: the default stands, quietly
    EXPECT_EQ(wrong->catalog, nullptr);
    // The lines come in the order TestEntry::Read asks for its fields, so changing that order
    // changes this list. Comparing the whole list also proves that the null weight logged nothing.
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{"[Resources] The field \"title\" of \"M/Wrong\" is not a text; its default is kept.",
                                        "[Resources] The field \"price\" of \"M/Wrong\" is not a number; its default is kept.",
                                        "[Resources] The field \"catalog\" of \"M/Wrong\" is not a resource path; its default is kept."}));

    // Well-formed and absent fields say nothing.
    log.Clear();
    auto* fine = Resources::Load<TestEntry>("M/Fine");
    EXPECT_EQ(fine->title, "Bench");
    EXPECT_EQ(fine->price, 3);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

// The reads added for assets whose fields take more than one form.
struct ShapesProbe : Asset {
    std::vector<std::string> keys;
    FieldKind kindOfMode = FieldKind::Absent;
    // White starts every channel at 1, so the g and b missing from the tint's data show up as 1;
    // black would leave them at 0.
    Color tint = Color::white(), shade = Color::black(), badColor = Color::white();
    // Starts with one pair so that a refused list, which keeps it, differs from a list that was
    // emptied.
    std::vector<Vector2> segments{{9, 9}};
    std::vector<std::optional<std::string>> names;
    std::vector<std::optional<int>> days;
    std::vector<std::string> elements;
    void Read(const AssetReader& r) override {
        r.ReadRecord("values", [this](const AssetReader& v) { keys = v.Keys(); });
        kindOfMode = r.Kind("mode");
        r.Read("tint", tint);
        r.Read("shade", shade);
        r.Read("badColor", badColor);
        r.Read("segments", segments);
        r.Read("names", names);
        r.Read("days", days);
        // Elements that are no records arrive here too, so IsRecord has to be asked before the
        // text is used; "-" marks their place.
        r.ForEachRecord("mixed", [this](const AssetReader& e) { elements.push_back(e.IsRecord() ? e.Text() : "-"); });
    }
};
NH_REGISTER_ASSET(ShapesProbe);

TEST(AssetReaderTest, KindsNamesColoursAndListsOfPlainValues) {
    testkit::World world;
    world.AddAsset("S/Probe", R"({"type":"ShapesProbe","values":{"b":1,"a":2},"mode":"Greater",
        "tint":{"r":0.5,"a":0.25},"shade":"#FF000080","badColor":{"r":"red"},
        "segments":[[1,2],[3]],"names":["Day",4,"Night"],"days":[1,"x",3],"mixed":["x",{"type":"Open"}]})");
    testkit::LogCapture log;
    auto* p = Resources::Load<ShapesProbe>("S/Probe");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->keys, (std::vector<std::string>{"a", "b"}));  // name order
    EXPECT_EQ(p->kindOfMode, FieldKind::Text);
    EXPECT_EQ(p->tint, Color(0.5f, 1, 1, 0.25f));  // a missing channel keeps its value
    // The last two digits are the alpha: hex 80 is 128, out of 255.
    EXPECT_EQ(p->shade, Color(1, 0, 0, 128 / 255.0f));
    // One wrongly typed channel leaves the colour at its default.
    EXPECT_EQ(p->badColor, Color::white());
    EXPECT_EQ(p->segments, (std::vector<Vector2>{{9, 9}}));  // one bad pair refuses the list
    EXPECT_EQ(p->names, (std::vector<std::optional<std::string>>{"Day", std::nullopt, "Night"}));  // places kept
    EXPECT_EQ(p->days, (std::vector<std::optional<int>>{1, std::nullopt, 3}));
    EXPECT_EQ(p->elements, (std::vector<std::string>{"-", R"({"type":"Open"})"}));
    const std::vector<std::string> lines = log.Lines(LogLevel::Error);
    for (const char* field : {"badColor", "segments", "names", "days"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
                      return l.find("\"" + std::string(field) + "\" of \"S/Probe\"") != std::string::npos;
                  }), 1) << field;
    // Four faulty fields, four lines: the text element in "mixed" is not reported, as
    // ForEachRecord hands it over for the caller to judge.
    EXPECT_EQ(lines.size(), 4u);
}

TEST(AssetReaderTest, CloneCopiesTheRecordsAndLeavesTheOriginal) {
    testkit::World world;
    world.AddAsset("C/Sofa", R"({"type":"TestEntry","title":"Sofa","price":40})");
    auto* sofa = Resources::Load<TestEntry>("C/Sofa");
    // The caller owns the copy. CloneAs gives null when the clone is not of the type asked for,
    // hence the check before use.
    std::unique_ptr<TestEntry> copy = sofa->CloneAs<TestEntry>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), sofa);
    EXPECT_EQ(copy->Name(), "Sofa");
    EXPECT_EQ(copy->price, 40);
    copy->price = 10;
    EXPECT_EQ(sofa->price, 40);
    EXPECT_EQ(Resources::Load<TestEntry>("C/Sofa"), sofa);  // the cache still holds the original
}

// Label goes through the game object, so it can be called once the component is attached to one.
struct NamedBehaviour : Behaviour, INamed {
    std::string Label() const override { return "component " + gameObject()->Name(); }
};
struct FeaturedHolder : Behaviour {
    InterfaceRef<INamed> target;
    InterfaceRef<INamed> asset;
    void Deserialize(SceneReader& r) override {
        r.ReadInterface("target", target);
        r.ReadInterface("asset", asset);
    }
};
NH_REGISTER_COMPONENT(NamedBehaviour);
NH_REGISTER_COMPONENT(FeaturedHolder);

TEST(AssetReaderTest, InterfaceReferenceNamesAComponentOrAnAsset) {
    testkit::World world;
    world.AddAsset("I/Stool", R"({"type":"TestEntry","title":"Stool"})");
    // The two forms of an interface reference: a plain text names an object of the scene, here
    // "Sign", and a record with "asset" names a resource path.
    world.AddAsset("Scenes/IfaceScene", R"({"type":"Scene","objects":[
        {"name":"Sign","components":[{"type":"NamedBehaviour"}]},
        {"name":"Holder","components":[{"type":"FeaturedHolder","target":"Sign","asset":{"asset":"I/Stool"}}]}]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Scenes/IfaceScene").IsValid());
    auto* holder = world.engine().FindObjectOfType<FeaturedHolder>();
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->target);
    EXPECT_EQ(holder->target->Label(), "component Sign");
    ASSERT_TRUE(holder->asset);
    EXPECT_EQ(holder->asset->Label(), "entry Stool");
    // GetObject leads from the interface back to the Object behind it, which is what can be
    // destroyed.
    Object::DestroyImmediate(holder->target.GetObject());
    // The reference turns false once its object is gone, so code that holds one across frames
    // should test it before each use.
    EXPECT_FALSE(holder->target);
}

TEST(AssetReaderTest, AFolderListsTheSameWithOrWithoutItsTrailingSlash) {
    // Declared before the world so that it is destroyed after it: the folder stays there for as
    // long as the world may read from it.
    testkit::TempDir root;
    root.Write("Shelf/Disk.json", R"({"type":"TestEntry","title":"Disk"})");
    testkit::World world(root.path());
    world.AddAsset("Shelf/Memory", R"({"type":"TestEntry","title":"Memory"})");
    // One asset comes from a file below the root and one from AddAsset; a listing joins both and
    // drops the .json ending.
    const std::vector<std::string> both{"Shelf/Disk", "Shelf/Memory"};
    EXPECT_EQ(Resources::ListPaths("Shelf"), both);
    EXPECT_EQ(Resources::ListPaths("Shelf/"), both);
    EXPECT_EQ(Resources::LoadAll<TestEntry>("Shelf/").size(), 2u);
}

}  // namespace
}  // namespace platform
