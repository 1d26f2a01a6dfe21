/*
 * Checks a group of small helpers: named dates and booleans kept in preferences, time conversion,
 * asset naming, analytics forwarding and a directory search. The date tests rest on a two-level
 * layout: numbered SavedDateKey_N entries hold names, and each name is itself the key of its date
 * text. UpdateDate writes that layout, and LoadData rebuilds the in-memory dates from it, so
 * calling LoadData in mid-test stands for a restart. Several tests also capture the log, because a
 * line written or withheld is part of the behaviour they check.
 */
#include <gtest/gtest.h>

#include "core/util/AdvancedPrefs.h"
#include "core/util/AnalyticsHelper.h"
#include "core/util/AssetCreationInfo.h"
#include "core/util/DatesManager.h"
#include "core/util/TimeObject.h"
#include "core/util/ZQV_FrameworkEditorPaths.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Culture.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
using namespace ZQV_Framework;

TEST(DatesManagerTest, StoresNamedDatesAsCultureTextAndReadsThemBack) {
    testkit::World world;
    // DateTime::MinValue is the answer for a name without a date, so callers can't tell it from a
    // stored minimum.
    EXPECT_EQ(DatesManager::GetDate("Never"), DateTime::MinValue());
    EXPECT_TRUE(Preferences::Store()->values.empty());  // nothing is written by a read

    // The 250 ms matter: the stored text stops at whole seconds, so the date is exact while it
    // comes from memory and loses the fraction once LoadData reads the text.
    DateTime d(2024, 3, 5, 14, 30, 15, 250);
    DatesManager::UpdateDate("SceneShuffle", d);
    EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "SceneShuffle");
    EXPECT_EQ(Preferences::GetString("SceneShuffle"), d.ToString());
    EXPECT_EQ(Preferences::GetString("SceneShuffle"), "03/05/2024 14:30:15");
    EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), d);  // exact within the run

    DatesManager::UpdateDate("Bonus", DateTime(2023, 12, 31, 23, 59, 59));
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("SceneShuffle"), DateTime(2024, 3, 5, 14, 30, 15));  // to the second
    EXPECT_EQ(DatesManager::GetDate("Bonus"), DateTime(2023, 12, 31, 23, 59, 59));
}

TEST(DatesManagerTest, LoadSkipsDuplicatesAndMissingValuesAndSaveTrimsTheIndex) {
    testkit::World world;
    Preferences::SetString("SavedDateKey_0", "A");
    Preferences::SetString("SavedDateKey_1", "Ghost");  // no value under it
    Preferences::SetString("SavedDateKey_2", "A");      // already read
    Preferences::SetString("SavedDateKey_3", "B");
    // Number 4 is left out. Loading counts up from 0 and ends at the first missing number, so this
    // entry is not reached, whereas the nameless value at 1 and the repeated name at 2 are merely
    // skipped.
    Preferences::SetString("SavedDateKey_5", "Unreached");
    Preferences::SetString("A", DateTime(2020, 1, 2, 3, 4, 5).ToString());
    Preferences::SetString("B", DateTime(2021, 6, 7, 8, 9, 10).ToString());
    Preferences::SetString("Unreached", DateTime(2022, 1, 1).ToString());
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("B"), DateTime(2021, 6, 7, 8, 9, 10));
    EXPECT_EQ(DatesManager::GetDate("Unreached"), DateTime::MinValue());

    // Two dates written over a longer index: entry 2 goes, entries beyond it stay but are not reached.
    DatesManager::SaveData();
    EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "A");
    EXPECT_EQ(Preferences::GetString("SavedDateKey_1"), "B");
    EXPECT_FALSE(Preferences::HasKey("SavedDateKey_2"));
    EXPECT_TRUE(Preferences::HasKey("SavedDateKey_3"));
    // Ghost had no date to begin with, and saving does not invent one for it.
    EXPECT_FALSE(Preferences::HasKey("Ghost"));
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("B"), DateTime(2021, 6, 7, 8, 9, 10));
}

TEST(DatesManagerTest, AnUnreadableStoredDateIsLoggedAndKeptAsItIs) {
    testkit::World world;
    testkit::LogCapture log;
    Preferences::SetString("SavedDateKey_0", "Broken");
    Preferences::SetString("SavedDateKey_1", "Fine");
    Preferences::SetString("Broken", "not a date");
    Preferences::SetString("Fine", DateTime(2020, 1, 2).ToString());

    // No LoadData call comes first, so GetDate has to bring in the stored index by itself. One
    // unreadable entry does not stop the next from loading.
    EXPECT_EQ(DatesManager::GetDate("Broken"), DateTime::MinValue());
    EXPECT_EQ(DatesManager::GetDate("Fine"), DateTime(2020, 1, 2));
    EXPECT_TRUE(log.Contains("[DatesManager] The stored date of \"Broken\" could not be read: \"not a date\". It is kept as it is."));

    // Saving another date must not cost the user the unreadable one: Broken keeps number 0 and its
    // text, and New is added after Fine at number 2.
    DatesManager::UpdateDate("New", DateTime(2024, 1, 1));
    EXPECT_EQ(Preferences::GetString("SavedDateKey_0"), "Broken");
    EXPECT_EQ(Preferences::GetString("Broken"), "not a date");
    EXPECT_EQ(Preferences::GetString("SavedDateKey_2"), "New");

    // An explicit update is what finally replaces an unreadable date.
    DatesManager::UpdateDate("Broken", DateTime(2024, 2, 2));
    EXPECT_EQ(DatesManager::GetDate("Broken"), DateTime(2024, 2, 2));
}

TEST(DatesManagerTest, FollowsTheCurrentCultureText) {
    testkit::World world;
    CultureInfo culture = CultureInfo::Invariant();
    culture.ShortDatePattern = "yyyy-MM-dd";
    // Set before the first write, so that both the text and its parsing on reload use this
    // pattern. Only the date half changes; the time half looks as it does under the invariant
    // culture.
    CultureInfo::SetCurrent(culture);
    DatesManager::UpdateDate("Day", DateTime(2024, 7, 8, 9, 10, 11));
    EXPECT_EQ(Preferences::GetString("Day"), "2024-07-08 09:10:11");
    DatesManager::LoadData();
    EXPECT_EQ(DatesManager::GetDate("Day"), DateTime(2024, 7, 8, 9, 10, 11));
}

TEST(AdvancedPrefsTest, BooleansAsOneAndZero) {
    testkit::World world;
    AdvancedPrefs::SetBool("On", true);
    AdvancedPrefs::SetBool("Off", false);
    EXPECT_EQ(Preferences::GetInt("On"), 1);
    EXPECT_EQ(Preferences::GetInt("Off"), 0);
    EXPECT_TRUE(AdvancedPrefs::GetBool("On"));
    // A stored 0 wins over the default of true; the default applies only when the key is missing.
    EXPECT_FALSE(AdvancedPrefs::GetBool("Off", true));
    EXPECT_FALSE(AdvancedPrefs::GetBool("Missing"));
    EXPECT_TRUE(AdvancedPrefs::GetBool("Missing", true));
    // Only 1 reads as true. Other integers, such as this 2, are false, unlike the usual nonzero
    // test.
    Preferences::SetInt("Two", 2);
    EXPECT_FALSE(AdvancedPrefs::GetBool("Two"));
}

TEST(TimeObjectTest, RoundsToTheWholeMillisecond) {
    testkit::LogCapture log;
    struct Case {
        double value;
        TimeObjectType type;
        int64_t ms;
    };
    // Halves round away from zero: 0.5 gives 1, -0.5 gives -1 and 2.5 gives 3, where rounding to
    // even would give 2. Larger units are scaled first, so 1.25 minutes is 75 s or 75000 ms. A
    // type outside the enum gives zero.
    const Case cases[] = {
        {1.5, TimeObjectType::Seconds, 1500},  {0.4, TimeObjectType::Miliseconds, 0},
        {0.5, TimeObjectType::Miliseconds, 1}, {-0.5, TimeObjectType::Miliseconds, -1},
        {2.5, TimeObjectType::Miliseconds, 3}, {1.25, TimeObjectType::Minutes, 75000},
        {2, TimeObjectType::Hours, 7200000},   {0.5, TimeObjectType::Days, 43200000},
        {5, static_cast<TimeObjectType>(7), 0},
    };
    for (const Case& c : cases) {
        // Relies on the implicit conversion from TimeObject to TimeSpan.
        TimeSpan span = TimeObject(c.value, c.type);
        EXPECT_EQ(span.Ticks(), c.ms * TimeSpan::TicksPerMillisecond) << c.value;
    }
    // NaN has no sensible length and becomes zero, while a value too large for the tick count is
    // held at the maximum instead of wrapping round.
    EXPECT_EQ(TimeObject(std::nan(""), TimeObjectType::Seconds).TimeSpan(), TimeSpan::Zero());
    EXPECT_TRUE(log.ContainsSubstring("[TimeObject]"));
    EXPECT_EQ(TimeObject(1e300, TimeObjectType::Days).TimeSpan(), TimeSpan::MaxValue());
}

TEST(AssetCreationArgsTest, IdsAndUniqueNames) {
    AssetCreationArgs args("Potion", -5);
    EXPECT_EQ(args.ID(), -5);  // the constructor stores it as given
    // The setter raises anything below 1 to 1, a rule the constructor does not apply.
    args.SetID(0);
    EXPECT_EQ(args.ID(), 1);
    args.SetID(-3);
    EXPECT_EQ(args.ID(), 1);
    args.SetID(2);
    EXPECT_EQ(args.ID(), 2);

    struct Case {
        std::string name;
        std::vector<std::string> existing;
        std::string result;
    };
    // The new number is one above the highest found, whatever the list order, so Potion with a (2)
    // gets (3) and the free 1 is not used. A number counts only after a space, as "Item (3)" and
    // not "Item(3)", and a bare name must match whole, so "Items" is no clash. Blank names become
    // "Unnamed" and get no number even when that name is taken. Read as a pattern, "A+B" would
    // match "AAB (5)" and give 6 instead of 1.
    const Case cases[] = {
        {"Potion", {"Potion", "Potion (2)"}, "Potion (3)"},
        {"Item", {"Item (1)", "Item"}, "Item (2)"},
        {"Item", {"Item", "Item (1)"}, "Item (2)"},
        {"Item", {"Items", "Other (4)", "Item(3)"}, "Item"},
        {"Item", {"Item"}, "Item (1)"},
        {"Big Item", {"Old Big Item (7)"}, "Big Item (8)"},  // matched anywhere in the name
        {"   ", {"Unnamed"}, "Unnamed"},
        {"", {}, "Unnamed"},
        // Pattern characters in a name are taken literally.
        {"A+B", {"AAB (5)", "A+B"}, "A+B (1)"},
        {"Bag (", {"Bag ( (2)"}, "Bag ( (3)"},
    };
    for (const Case& c : cases) {
        AssetCreationArgs a(c.name, 1);
        a.ValidateName(c.existing);
        EXPECT_EQ(a.Name(), c.result) << "'" << c.name << "'";
    }
}

namespace {
// AssetCreationInfo is abstract, so the test needs a concrete subclass to have an instance to
// point at.
class PotionInfo : public AssetCreationInfo {};
// Records the names it is sent and answers with a result other than Ok, so the log line proves
// that the service's own answer is reported.
class FakeAnalytics : public EngineAnalyticsService {
public:
    bool enabled = false;
    std::vector<std::string> sent;
    bool Enabled() const override { return enabled; }
    AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParameters&) override {
        sent.emplace_back(name);
        return AnalyticsResult::TooManyRequests;
    }
};
}  // namespace

TEST(AssetCreationArgsTest, HoldsACreationDescriptionAsset) {
    testkit::World world;
    PotionInfo info;
    AssetCreationArgs args;
    EXPECT_EQ(args.CreationInfo(), nullptr);
    args.SetCreationInfo(&info);
    EXPECT_EQ(args.CreationInfo(), &info);
    static_assert(std::is_abstract_v<AssetCreationInfo>);
    static_assert(std::is_base_of_v<Asset, AssetCreationInfo>);
}

TEST(AnalyticsHelperTest, SendsOnlyWhenTheServiceIsEnabled) {
    testkit::LogCapture log;
    // Having no service at all is allowed: the event is dropped without a log line, just as with a
    // disabled service.
    EngineAnalyticsService::Set(nullptr);
    AnalyticsHelper::CustomEvent("NoService");
    auto service = std::make_shared<FakeAnalytics>();
    EngineAnalyticsService::Set(service);
    AnalyticsHelper::CustomEvent("Disabled");
    service->enabled = true;
    AnalyticsHelper::CustomEvent("LevelUp");
    // The service slot is shared by the whole process, so the platform's service goes back before
    // the checks, and later tests don't meet the fake.
    EngineAnalyticsService::InstallPlatformService();
    EXPECT_EQ(service->sent, std::vector<std::string>{"LevelUp"});
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"LevelUp - TooManyRequests"});
}

TEST(AnalyticsHelperTest, TheInstalledServiceIsThePlatformsEngineAnalytics) {
    testkit::World world;
    testkit::LogCapture log;
    auto& engine = platform::sdk::EngineAnalytics::Get();
    AnalyticsHelper::CustomEvent("TutorialStart");
    // Once the engine is disabled, the second event neither reaches it nor leaves a log line.
    engine.SetEnabled(false);
    AnalyticsHelper::CustomEvent("Dropped");
    EXPECT_EQ(engine.CustomEvents(), std::vector<std::string>{"TutorialStart"});
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"TutorialStart - Ok"});
}

TEST(EditorPathsTest, FindsTheFirstDirectoryWithThePartialPathDepthFirst) {
    testkit::TempDir dir;
    testkit::LogCapture log;
    // The files matter only for the directories that writing them brings into being.
    dir.Write("Assets/Art/keep.txt", "");
    dir.Write("Assets/Plugins/ZQV Framework/Scripts/a.txt", "");
    dir.Write("Assets/Plugins/ZQV Framework/EditorResources/b.txt", "");
    // Holds the same partial path as the Plugins branch, but a directory with a dot in its name is
    // passed over together with everything below it.
    dir.Write("Assets/Hidden.folder/ZQV Framework/Scripts/c.txt", "");
    const std::string root = dir.File("Assets");
    EXPECT_EQ(ZQV_FrameworkEditorPaths::GetDirectoryWithPartialPath("ZQV Framework/Scripts", root),
              root + "/Plugins/ZQV Framework/Scripts");
    // A directory is tested before its children, so the answer is Plugins itself and not a deeper
    // path that also contains the word.
    EXPECT_EQ(ZQV_FrameworkEditorPaths::GetDirectoryWithPartialPath("Plugins", root), root + "/Plugins");
    EXPECT_EQ(ZQV_FrameworkEditorPaths::GetDirectoryWithPartialPath("Hidden", root), "");
    EXPECT_EQ(ZQV_FrameworkEditorPaths::GetDirectoryWithPartialPath("Nowhere", root), "");
    // A root that can't be read gives an empty result and a log line, not an exception.
    EXPECT_EQ(ZQV_FrameworkEditorPaths::GetDirectoryWithPartialPath("x", dir.File("Missing")), "");
    EXPECT_TRUE(log.Contains("Directory " + dir.File("Missing") + " couldn't be read from."));
    EXPECT_EQ(ZQV_FrameworkEditorPaths::SystemSlash(), "/");
}
