// The older data assets of platform, core and shell read through the asset reader: a well-formed file reads
// as authored, and a field of the wrong type keeps its default and is logged once, naming the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/inventory/InventoryDatabase.h"
#include "core/time/TimeConfiguration.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Resources.h"
#include "platform/render2d/Texture2D.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"
#include "shell/audio/AudioDatabase.h"
#include "shell/localization/LanguageObject.h"
#include "shell/startup/BasicSetupData.h"

namespace {

using platform::Asset;
using platform::LogLevel;
using platform::Resources;
using Brackenfold::TimeManager::TimeConfiguration;
using Brackenfold::VuvodFramework::BasicSetupData;
using Brackenfold::VuvodFramework::Inventory::InventoryDatabase;
using Lexmere::LanguageObject;
using VuvodFramework::AudioManager::ScriptableObjects::AudioDatabase;

// One row per asset class. The "type" member in the text decides which class is loaded, and the
// check casts the asset to that class.
struct Case {
    const char* name;
    std::string text;         // the file, with one field of the wrong type
    const char* badField;     // the field named in the one error
    const char* expected;     // what the error says it should be
    std::function<void(Asset*)> check;  // the well-formed fields as authored, the bad one at its default
};

TEST(AssetReading, AMistypedFieldKeepsItsDefaultAndIsLoggedOnce) {
    const Case cases[] = {
        {"AudioClip", R"({"type":"AudioClip","length":"long","frequency":22050,"channels":1})", "length", "a number",
         [](Asset* a) {
             auto* c = dynamic_cast<platform::AudioClip*>(a);
             // The text "long" is not taken as a number, so the length stays 0 while the fields
             // after it are still read.
             EXPECT_EQ(c->length(), 0.0f);
             EXPECT_EQ(c->frequency(), 22050);
             EXPECT_EQ(c->channels(), 1);
         }},
        {"Texture2D", R"({"type":"Texture2D","width":[256],"height":64})", "width", "a number",
         [](Asset* a) {
             auto* t = dynamic_cast<platform::Texture2D*>(a);
             EXPECT_EQ(t->width, 0);
             // The height comes after the bad width, which shows that reading goes on past the
             // error.
             EXPECT_EQ(t->height, 64);
         }},
        {"TimeConfiguration", R"({"type":"TimeConfiguration","minuteDuration":30,"dayDuration":12,"dayPeriodNames":["Dawn","Dusk"],
            "colorByPeriod":{"keys":[1],"values":[{"periodColor":{"r":0.5},"textColor":"black","blocksOnDay":6}]}})", "textColor", R"(a colour ({"r", "g", "b", "a"} or "#RRGGBBAA"))",
         [](Asset* a) {
             // The bad field sits inside a value of a keyed list, yet the error names just
             // "textColor", without the path to it.
             auto* t = dynamic_cast<TimeConfiguration*>(a);
             EXPECT_EQ(t->minuteDuration, 30);
             EXPECT_EQ(t->dayDuration, 12);
             EXPECT_EQ(t->DayPeriodNames(), (std::vector<std::string>{"Dawn", "Dusk"}));
             // Keys and values are two parallel lists in the file and come out as pairs.
             ASSERT_EQ(t->colorByPeriod.Entries().size(), 1u);
             const auto& entry = *t->colorByPeriod.Entries()[0].second;
             // Colour parts that are left out count as 1, so {"r": 0.5} gives (0.5, 1, 1, 1).
             EXPECT_EQ(entry.periodColor, platform::Color(0.5f, 1, 1, 1));
             // The default is black as well, so this value alone cannot show that the word was
             // refused; the logged error does.
             EXPECT_EQ(entry.textColor, platform::Color::black());
             EXPECT_EQ(entry.blocksOnDay, 6);
         }},
        {"LanguageObject", R"({"type":"LanguageObject","index":2,"languageCode":7,"language":"Deutsch","Values":["Hallo","Tschüss"]})",
         "languageCode", "a text",
         [](Asset* a) {
             auto* l = dynamic_cast<LanguageObject*>(a);
             EXPECT_EQ(l->index, 2);
             // A number is not turned into the text "7"; the code stays empty.
             EXPECT_EQ(l->languageCode, "");
             EXPECT_EQ(l->language, "Deutsch");
             EXPECT_EQ(l->Values, (std::vector<std::string>{"Hallo", "Tschüss"}));
         }},
        {"BasicSetupData", R"({"type":"BasicSetupData","gameName":"Nookhaven","isGlobalAudience":"yes","admobRating":2})", "isGlobalAudience", "true or false",
         [](Asset* a) {
             auto* b = dynamic_cast<BasicSetupData*>(a);
             EXPECT_EQ(b->gameName, "Nookhaven");
             // The text "yes" does not count as true.
             EXPECT_FALSE(b->isGlobalAudience);
             // This enum is written as its number in the file, while the audio row below gives its
             // enum by name.
             EXPECT_EQ(b->admobRating, Brackenfold::VuvodFramework::AdmobContentRating::MatureAudience);
         }},
        {"InventoryDatabase", R"({"type":"InventoryDatabase","inventories":[{"id":3,"dataName":"Currencies","inventoryType":{"id":2,"name":"Wallet"},
            "items":[{"dataName":"Coins","topAmount":"many","hasUnlimitedAmount":true}]}]})", "topAmount", "a number",
         [](Asset* a) {
             auto* db = dynamic_cast<InventoryDatabase*>(a);
             ASSERT_EQ(db->inventories.size(), 1u);
             const auto& inventory = *db->inventories[0];
             EXPECT_EQ(inventory.id, 3);
             EXPECT_EQ(inventory.inventoryType.ID(), 2);
             ASSERT_EQ(inventory.items.size(), 1u);
             EXPECT_EQ(inventory.items[0]->dataName, "Coins");
             // The default is 1 here, not 0, and a bad field deep in a nested item leaves the
             // inventory around it intact.
             EXPECT_EQ(inventory.items[0]->topAmount, 1);
             EXPECT_TRUE(inventory.items[0]->hasUnlimitedAmount);
         }},
        {"AudioDatabase", R"({"type":"AudioDatabase","audioFolders":[{"dataName":"SFX","audios":[
            {"dataName":"Click","volume":"loud","audioClip":{"guid":"a1b2"},"collectionGroup":"MUSIC","audioPosition":{"x":1,"y":2,"z":3}}]}]})",
         "volume", "a number",
         [](Asset* a) {
             auto* db = dynamic_cast<AudioDatabase*>(a);
             ASSERT_EQ(db->audioFolders.size(), 1u);
             ASSERT_EQ(db->audioFolders[0]->audios.size(), 1u);
             const auto& click = *db->audioFolders[0]->audios[0];
             EXPECT_EQ(click.Name(), "Click");
             // The default volume is full, so a clip with a bad volume is not silent.
             EXPECT_EQ(click.volume, 1.0f);
             // The clip is stored as a reference by guid, and the test checks that key without
             // loading a clip.
             EXPECT_EQ(click.AudioClip().RuntimeKey(), "a1b2");
             EXPECT_EQ(click.collectionGroup, Brackenfold::AudioManagement::ACollectionGroup::MUSIC);
             EXPECT_EQ(click.audioPosition, platform::Vector3(1, 2, 3));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps the assets of one row away from the next.
        platform::testkit::World world;
        const std::string path = std::string("Reading/") + c.name;
        world.AddAsset(path, c.text);
        // Capturing starts right before the load, so the lines compared below come from the load
        // and the check.
        platform::testkit::LogCapture log;
        Asset* asset = Resources::Load(path);
        ASSERT_NE(asset, nullptr);
        c.check(asset);
        // The whole list is compared, so a second error fails the test as surely as a missing one.
        // The first row expects: [Resources] The field "length" of "Reading/AudioClip" is not a
        // number; its default is kept.
        EXPECT_EQ(log.Lines(LogLevel::Error),
                  (std::vector<std::string>{"[Resources] The field \"" + std::string(c.badField) + "\" of \"" + path + "\" is not " +
                                            c.expected + "; its default is kept."}));
    }
}

}  // namespace
