#include "platform/engine/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/system/DeviceClock.h"
#include "platform/system/JsonGlue.h"
#include "platform/testing/JsonTexts.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Stored preferences over a file in a temp folder, with the device clock held still.
struct FilePreferences : ::testing::Test {
    testkit::TempDir dir;
    std::string file = dir.File("prefs.json");
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(DateTime(2024, 3, 5, 12, 0, 0));
    FilePreferences() { DeviceClock::SetSource(clock); }
    ~FilePreferences() override {
        Preferences::SetStore(nullptr);
        DeviceClock::SetSource(nullptr);
    }
    std::shared_ptr<FilePreferenceStore> Open() {
        auto store = std::make_shared<FilePreferenceStore>(file);
        Preferences::SetStore(store);
        return store;
    }
};

}  // namespace

TEST_F(FilePreferences, SurviveARestartOfTheStore) {
    Open();
    Preferences::SetInt("MySessions", 3);
    Preferences::SetFloat("MUSIC", 0.5f);
    Preferences::SetString("UserType", "EU");
    EXPECT_TRUE(Preferences::Save());
    Open();
    EXPECT_EQ(Preferences::GetInt("MySessions"), 3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MUSIC", 1), 0.5f);
    EXPECT_EQ(Preferences::GetString("UserType"), "EU");
    EXPECT_EQ(Preferences::GetInt("UserType", -1), -1);  // another kind reads as the default
    EXPECT_FALSE(Preferences::HasKey("Nope"));
    Preferences::DeleteKey("MUSIC");
    EXPECT_FALSE(Preferences::HasKey("MUSIC"));
}

// A save-if-changed after a deletion (the frame loop's, pause's, quit's) writes the file without what was
// deleted, as it would after a set.
TEST_F(FilePreferences, DeletingMarksTheStoreChangedSoTheNextSaveWritesTheFileWithoutIt) {
    struct Case {
        const char* what;
        std::function<void()> remove;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"one key", [] { Preferences::DeleteKey("MUSIC"); }, {"MySessions", "UserType"}},
        {"every key", [] { Preferences::DeleteAll(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Preferences::SetInt("MySessions", 3);
        Preferences::SetFloat("MUSIC", 0.5f);
        Preferences::SetString("UserType", "EU");
        ASSERT_TRUE(Preferences::Save());
        ASSERT_FALSE(Preferences::Changed());
        c.remove();
        EXPECT_TRUE(Preferences::Changed());
        EXPECT_TRUE(Preferences::SaveIfChanged());
        EXPECT_FALSE(Preferences::Changed());
        std::vector<std::string> onFile;
        for (const auto& [key, value] : FilePreferenceStore(file).values) onFile.push_back(key);
        EXPECT_EQ(onFile, c.kept);
    }
}

// Every way a file can be wrong: bad entries are skipped and logged one by one, the rest is kept, the
// original is kept aside and the file is rewritten with what was kept; a file that is not a JSON object
// is moved aside whole.
TEST_F(FilePreferences, AFileIsReadEntryByEntry) {
    const std::string good = R"("MySessions": {"type": "int", "value": 41}, "MUSIC": {"type": "float", "value": 0.25}, )"
                             R"("UserType": {"type": "string", "value": "EU"})";
    const std::map<std::string, PreferenceStore::Value> all = {{"MySessions", 41}, {"MUSIC", 0.25f}, {"UserType", std::string("EU")}};
    struct Case {
        const char* name;
        std::string text;
        size_t errors;
        bool keepsGood;  // the good entries survive
    };
    const Case cases[] = {
        {"all good", "{" + good + "}", 0, true},
        {"a type that is not a text", "{" + good + R"(, "Bad": {"type": 5, "value": 1}})", 1, true},
        {"an entry that is not an object", "{" + good + R"(, "Bad": 5})", 1, true},
        {"an unknown type", "{" + good + R"(, "Bad": {"type": "double", "value": 1}})", 1, true},
        {"no value", "{" + good + R"(, "Bad": {"type": "int"}})", 1, true},
        {"an int beyond 32 bits", "{" + good + R"(, "Bad": {"type": "int", "value": 4294967296}})", 1, true},
        {"an int that is a fraction", "{" + good + R"(, "Bad": {"type": "int", "value": 2.5}})", 1, true},
        {"an int that is a text", "{" + good + R"(, "Bad": {"type": "int", "value": "x"}})", 1, true},
        {"a float beyond float range", "{" + good + R"(, "Bad": {"type": "float", "value": 1e300}})", 1, true},
        {"a float that is a boolean", "{" + good + R"(, "Bad": {"type": "float", "value": true}})", 1, true},
        {"a string that is null", "{" + good + R"(, "Bad": {"type": "string", "value": null}})", 1, true},
        {"two bad entries", "{" + good + R"(, "Bad": [], "Worse": {"type": {}, "value": 1}})", 2, true},
        {"not JSON", "{ not json", 1, false},
        {"a list at the top", "[1, 2]", 1, false},
        {"an empty file", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        dir.Write("prefs.json", c.text);
        testkit::LogCapture logs;
        auto store = Open();
        EXPECT_EQ(logs.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(Preferences::HasKey("Bad"), false);
        if (c.keepsGood) {
            EXPECT_EQ(store->values, decltype(store->values)(all.begin(), all.end()));
        } else {
            EXPECT_TRUE(store->values.empty());
        }
        EXPECT_EQ(store->Unreadable(), !c.keepsGood);
        if (c.keepsGood) {
            const std::vector<std::string> skipped(store->SkippedKeys());
            EXPECT_EQ(skipped.size(), c.errors);
            if (!skipped.empty()) EXPECT_EQ(skipped.front(), "Bad");
        }
        if (c.errors == 0) {
            EXPECT_EQ(store->SetAsidePath(), "");
            EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"prefs.json"});
            continue;
        }
        // The original is kept, byte for byte.
        ASSERT_EQ(store->SetAsidePath(), file + ".corrupt-20240305120000");
        EXPECT_EQ(dir.Read("prefs.json.corrupt-20240305120000"), c.text);
        if (!c.keepsGood) {
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        // The file now holds what was kept and reads cleanly.
        logs.Clear();
        auto again = Open();
        EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
        EXPECT_EQ(again->values.size(), all.size());
        EXPECT_EQ(again->SetAsidePath(), "");
    }
}

// A file cut in a long text with a byte that is not text: the reader's reason quotes all it read of the
// text, raw bytes included; the line quotes a short, escaped end of it.
TEST_F(FilePreferences, AnUnreadableFileIsReportedInOneShortEscapedLine) {
    dir.Write("prefs.json", "{\"CollectionN\": {\"type\": \"string\", \"value\": \"" + std::string(5000, 'x') + "\xff");
    testkit::LogCapture logs;
    auto store = Open();
    EXPECT_TRUE(store->Unreadable());
    ASSERT_EQ(logs.Count(LogLevel::Error), 1u);
    const std::string line = logs.Entries().back().message;
    EXPECT_LT(line.size(), 600u) << line;
    EXPECT_EQ(line.find('\xff'), std::string::npos) << line;
    EXPECT_NE(line.find("xxx\\xff'"), std::string::npos) << line;
}

// The same value written again changes nothing: no write is due for it.
TEST_F(FilePreferences, WritingTheValueAKeyHoldsChangesNothing) {
    Open();
    Preferences::SetInt("MySessions", 3);
    Preferences::SetFloat("MUSIC", 0.5f);
    Preferences::SetString("UserType", "EU");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("MySessions", 3);
    Preferences::SetFloat("MUSIC", 0.5f);
    Preferences::SetString("UserType", "EU");
    EXPECT_FALSE(Preferences::Changed());
    Preferences::SetFloat("MySessions", 3.0f);  // another kind is a change
    EXPECT_TRUE(Preferences::Changed());
}

// A write that keeps failing for one reason is logged once; a success after it is said once too.
TEST_F(FilePreferences, AWriteThatKeepsFailingIsLoggedOnceAndItsRecoveryOnce) {
    dir.Write("blocked", "a file where the folder should be");
    auto store = std::make_shared<FilePreferenceStore>(dir.File("blocked/prefs.json"));
    Preferences::SetStore(store);
    testkit::LogCapture logs;
    for (int i = 0; i < 5; ++i) {
        Preferences::SetInt("Coins", i);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(store->Failing());
    fs::remove(dir.File("blocked"));
    fs::create_directories(dir.File("blocked"));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(store->Failing());
    EXPECT_TRUE(logs.Contains("[Preferences] The stored preferences could be written again to \"" + dir.File("blocked/prefs.json") + "\"."));
    EXPECT_EQ(logs.Count(LogLevel::Info), 1u);
    EXPECT_EQ(store->Writes(), 2u);
}

TEST_F(FilePreferences, FilesKeptAsideNeverReplaceAnEarlierOne) {
    // Two corrupt files within one second, then a partly bad one.
    dir.Write("prefs.json", "first");
    Open();
    dir.Write("prefs.json", "second");
    Open();
    dir.Write("prefs.json", R"({"A": {"type": "int", "value": 1}, "B": 7})");
    auto store = Open();
    EXPECT_EQ(store->SetAsidePath(), file + ".corrupt-20240305120000-2");
    EXPECT_EQ(dir.Read("prefs.json.corrupt-20240305120000"), "first");
    EXPECT_EQ(dir.Read("prefs.json.corrupt-20240305120000-1"), "second");
    EXPECT_EQ(dir.Read("prefs.json.corrupt-20240305120000-2"), R"({"A": {"type": "int", "value": 1}, "B": 7})");
    EXPECT_EQ(Preferences::GetInt("A"), 1);
}

TEST_F(FilePreferences, ATornWriteKeepsTheOldFile) {
    Open();
    Preferences::SetInt("Coins", 10);
    Preferences::Save();
    // A crash during the next write leaves a half-written temp file behind.
    dir.Write("prefs.json.tmp", "{\"Coins\": {\"type\": \"in");
    Open();
    EXPECT_EQ(Preferences::GetInt("Coins"), 10);
}

TEST_F(FilePreferences, AFailedWriteKeepsTheOldFileRemovesItsTempFileAndSaysWhy) {
    Open();
    Preferences::SetString("Name", "old");
    ASSERT_TRUE(Preferences::Save());
    const std::string before = dir.Read("prefs.json");

    // A file too large for the process's limit fails like a full disk, in the middle of the write.
    Preferences::SetString("Name", std::string(64 * 1024, 'x'));
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    testkit::LogCapture logs;
    const bool ok = Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Preferences::Changed());  // still to be written
    EXPECT_TRUE(logs.ContainsSubstring("File too large"));
    EXPECT_EQ(dir.Read("prefs.json"), before);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"prefs.json"});

    // A folder that cannot be made.
    dir.Write("taken", "a file where the folder should be");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(dir.File("taken/prefs.json")));
    Preferences::SetInt("A", 1);
    logs.Clear();
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(logs.ContainsSubstring("Not a directory"));
}

TEST_F(FilePreferences, BadValuesNeverBreakTheFile) {
    Open();
    Preferences::SetFloat("MUSIC", 0.5f);
    testkit::LogCapture logs;
    // Not finite: refused, the last good value stays.
    Preferences::SetFloat("MUSIC", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("MUSIC", std::numeric_limits<float>::infinity());
    Preferences::SetFloat("SFX", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MUSIC"), 0.5f);
    EXPECT_FALSE(Preferences::HasKey("SFX"));
    // Text that is not UTF-8 is written with replacement characters; the rest of the file is intact.
    Preferences::SetString("Name", std::string("Zo\xC3", 3));
    Preferences::SetInt("MySessions", 41);
    ASSERT_NO_THROW(EXPECT_TRUE(Preferences::Save()));
    Open();
    EXPECT_EQ(Preferences::GetString("Name"), "Zo\xEF\xBF\xBD");
    EXPECT_EQ(Preferences::GetInt("MySessions"), 41);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MUSIC"), 0.5f);
}

namespace {
// The file text as a json tree of the entries dumps it: the form stored files hold.
std::string TreeWriteText(const PreferenceStore::Values& values) {
    Json j = Json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"type", "float"}, {"value", *f}};
        else j[k] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    return j.dump(1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

TEST(PreferencesFile, WritesTheBytesOfTheEntryTree) {
    EXPECT_EQ(FilePreferenceStore::WriteText({}), TreeWriteText({}));
    PreferenceStore::Values values;
    for (int i : {0, -1, 41, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) values["int " + std::to_string(i)] = i;
    int n = 0;
    for (float f : {0.0f, -0.0f, 0.1f, 0.5f, 1.0f, -2.0f, 100.0f, 1e16f, 1.5e-7f, 3.4028235e38f, 1e-45f, -123.456f,
                    std::numeric_limits<float>::quiet_NaN()})
        values["float " + std::to_string(n++)] = f;
    n = 0;
    for (const std::string& text : testkit::TrickyJsonTexts()) {
        values["string " + std::to_string(n++)] = text;
        values[text] = n;  // the same texts as keys
    }
    values["save"] = std::string(R"([{"value":"a"b","IdVariable":"0a1b2c3d-0000-4000-8000-000000000001"},{"value":null}])");
    for (const auto& [key, value] : values) {
        const PreferenceStore::Values one{{key, value}};
        SCOPED_TRACE(::testing::PrintToString(key));
        EXPECT_EQ(FilePreferenceStore::WriteText(one), TreeWriteText(one));
    }
    EXPECT_EQ(FilePreferenceStore::WriteText(values), TreeWriteText(values));
}

TEST(PreferencesFlush, TheFrameLoopWritesAChangeWithinTheFlushDelay) {
    testkit::World world;
    testkit::TempDir dir;
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(dir.File("prefs.json")));
    world.Step();
    Preferences::SetInt("MySessions", 2);
    world.StepSeconds(Engine::PreferencesFlushDelay * 0.5);
    EXPECT_FALSE(fs::exists(dir.File("prefs.json")));
    world.StepSeconds(Engine::PreferencesFlushDelay * 0.5 + 0.05);
    EXPECT_FALSE(Preferences::Changed());
    EXPECT_EQ(FilePreferenceStore(dir.File("prefs.json")).values.at("MySessions"), PreferenceStore::Value(2));
}

namespace {
// A store that counts its writes and fails them while `failing`.
struct CountingStore : PreferenceStore {
    int writes = 0;
    bool failing = false;
    bool Flush() override {
        ++writes;
        return !failing;
    }
};
}  // namespace

// A value changing every frame costs one write per write interval, however many values change; a write
// that fails is tried again on a growing backoff, not every frame.
TEST(PreferencesFlush, TheFrameLoopWritesAtMostOncePerIntervalAndBacksOffAfterFailures) {
    testkit::World world;
    auto store = std::make_shared<CountingStore>();
    Preferences::SetStore(store);
    int frame = 0;
    world.engine().AddPhaseHook(FramePhase::BeforeUpdate, [&] {
        Preferences::SetInt("Frame", ++frame);
        Preferences::SetString("Screen", frame % 2 ? "Shop" : "Inn");
    });
    world.StepSeconds(30);
    EXPECT_GE(store->writes, 9);
    EXPECT_LE(store->writes, 10) << "30 s at one write per 3 s";

    store->writes = 0;
    store->failing = true;
    world.StepSeconds(120);
    // Tries 2, 4, 8, 16, 32, 64 s apart: 6 or 7 in two minutes, not one a frame.
    EXPECT_GE(store->writes, 4);
    EXPECT_LE(store->writes, 7);
    store->writes = 0;
    store->failing = false;
    world.StepSeconds(70);
    EXPECT_GE(store->writes, 1) << "tried again after the longest backoff";
    const int afterRecovery = store->writes;
    world.StepSeconds(6);
    EXPECT_GE(store->writes, afterRecovery + 1) << "a success ends the backoff";
    Preferences::SetStore(nullptr);
}

TEST(PreferencesFlush, PauseAndFocusLossWriteChangedPreferencesAtOnce) {
    testkit::World world;
    testkit::TempDir dir;
    const std::string file = dir.File("prefs.json");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(file));
    Preferences::SetInt("PlayerAge", 30);
    world.engine().SendApplicationPause(true);
    EXPECT_EQ(FilePreferenceStore(file).values.at("PlayerAge"), PreferenceStore::Value(30));
    Preferences::SetInt("HasShownGDPR", 1);
    world.engine().SendApplicationFocus(false);
    EXPECT_EQ(FilePreferenceStore(file).values.at("HasShownGDPR"), PreferenceStore::Value(1));
    EXPECT_FALSE(Preferences::Changed());
}

TEST(Preferences, AFailedWriteKeepsTheChangesForTheNextSave) {
    testkit::TempDir dir;
    dir.Write("blocked", "a file where the folder should be");
    const std::string blockedFile = dir.File("blocked/prefs.json");
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(blockedFile));
    Preferences::SetInt("Coins", 10);
    {
        testkit::LogCapture logs;
        EXPECT_FALSE(Preferences::SaveIfChanged());
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    }
    EXPECT_TRUE(Preferences::Changed());

    // Once the folder can be made, the save at quit writes what the failed one could not.
    std::filesystem::remove(dir.File("blocked"));
    EXPECT_TRUE(Preferences::SaveIfChanged());
    EXPECT_FALSE(Preferences::Changed());
    Preferences::SetStore(std::make_shared<FilePreferenceStore>(blockedFile));
    EXPECT_EQ(Preferences::GetInt("Coins"), 10);
    Preferences::SetStore(nullptr);
}

// "MySessions" stored as a float reads as the default with the int getter: logged once, and the float is
// kept aside before a write of the key replaces it.
TEST_F(FilePreferences, AValueReadWithAnotherKindsGetterIsLoggedOnceAndKeptAside) {
    Open();
    Preferences::SetFloat("MySessions", 4.5f);
    Preferences::SetString("Name", "Ann");
    testkit::LogCapture logs;
    EXPECT_EQ(Preferences::GetInt("MySessions", 1), 1);
    EXPECT_EQ(Preferences::GetInt("MySessions", 1), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Name", 2), 2);
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains("[Preferences] \"MySessions\" holds a float where an int is read; the default is used and the "
                              "stored value was kept as \"MySessions_wrong_kind\"."));
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MySessions_wrong_kind"), 4.5f);
    EXPECT_EQ(Preferences::GetString("Name_wrong_kind"), "Ann");
    Preferences::SetInt("MySessions", 2);  // kept already: no second copy
    EXPECT_FALSE(Preferences::HasKey("MySessions_wrong_kind-1"));
    EXPECT_EQ(Preferences::GetInt("MySessions"), 2);

    // A write of another kind over a value nobody read keeps it aside too, under a name not yet taken.
    Preferences::SetString("MySessions", "three");
    EXPECT_TRUE(logs.ContainsSubstring("\"MySessions\" holds an int where a string is written; the int was kept as "
                                       "\"MySessions_wrong_kind-1\"."));
    EXPECT_EQ(Preferences::GetInt("MySessions_wrong_kind-1"), 2);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MySessions_wrong_kind"), 4.5f);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(FilePreferenceStore(file).values.at("MySessions_wrong_kind"), PreferenceStore::Value(4.5f));
}

TEST(Preferences, KeptAsideCopiesNeverReplaceAnEarlierOne) {
    Preferences::SetStore(nullptr);
    EXPECT_EQ(Preferences::KeepAside("Save_unreadable", "one"), "Save_unreadable");
    EXPECT_EQ(Preferences::KeepAside("Save_unreadable", "two"), "Save_unreadable-1");
    EXPECT_EQ(Preferences::KeepAside("Save_unreadable", "three"), "Save_unreadable-2");
    EXPECT_EQ(Preferences::GetString("Save_unreadable"), "one");
    EXPECT_EQ(Preferences::GetString("Save_unreadable-1"), "two");
    Preferences::SetStore(nullptr);
}

// A writer about to write the stored preferences (the save's debounce) takes the frame loop's changes
// along: the loop waits for it, but never longer than the write interval after the change.
TEST(PreferencesFlush, ChangesWaitForAPendingWriterUpToTheWriteInterval) {
    testkit::World world;
    auto store = std::make_shared<CountingStore>();
    Preferences::SetStore(store);
    bool pending = true;
    Engine::SetPreferencesWriterPending([&pending] { return pending; });
    world.Step();
    Preferences::SetInt("Screen", 1);
    world.StepSeconds(Engine::PreferencesFlushDelay + 0.5);
    EXPECT_EQ(store->writes, 0);  // the writer is about to write
    Preferences::SaveIfChanged();  // it writes: one write took both
    pending = false;
    world.StepSeconds(5);
    EXPECT_EQ(store->writes, 1);
    // A writer that stays pending holds a change no longer than the interval.
    pending = true;
    Preferences::SetInt("Screen", 2);
    world.StepSeconds(2.5);
    EXPECT_EQ(store->writes, 1);
    world.StepSeconds(4);
    EXPECT_EQ(store->writes, 2);
    EXPECT_FALSE(Preferences::Changed());
    Engine::SetPreferencesWriterPending({});
}
