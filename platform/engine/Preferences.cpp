#include "platform/engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/system/AtomicFile.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
std::shared_ptr<PreferenceStore>& Slot() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}
bool& ChangedFlag() {
    static bool changed = false;
    return changed;
}
std::atomic<uint64_t> gVersion{1};
// A value changed: the file is behind, and what was read from the values is stale.
void MarkChanged() {
    ChangedFlag() = true;
    ++gVersion;
}
// Keys of the current store whose value of another kind was already reported and kept aside.
std::set<std::string, std::less<>>& ReportedKinds() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
// A key written anew holds a new value: a later read of another kind is reported again.
void ForgetReported(std::string_view key) {
    if (ReportedKinds().empty()) return;
    if (auto it = ReportedKinds().find(key); it != ReportedKinds().end()) ReportedKinds().erase(it);
}
// Whether the key already holds exactly this value, of this kind: writing it again changes nothing, so the
// file is not written for it.
template <typename T, typename V>
bool HoldsIn(const PreferenceStore::Values& values, std::string_view key, const V& v) {
    auto it = values.find(key);
    if (it == values.end()) return false;
    const T* held = std::get_if<T>(&it->second);
    return held && *held == v;
}
const char* KindName(const PreferenceStore::Value& v) {
    return std::holds_alternative<int>(v) ? "int" : std::holds_alternative<float>(v) ? "float" : "string";
}
}  // namespace

// ---- file store ----

namespace {
// A reader's reason short enough for one log line: the JSON reader quotes all it read of a bad token
// (kilobytes of a cut save, binary bytes too), of which the end tells where it went wrong.
std::string ShortReason(const std::string& reason) {
    constexpr std::string_view kLastRead = "; last read: '";
    constexpr size_t kMostQuoted = 40;
    const size_t at = reason.find(kLastRead);
    if (at == std::string::npos) return EscapedExcerpt(reason, 200);
    std::string_view quoted = std::string_view(reason).substr(at + kLastRead.size());
    if (quoted.ends_with('\'')) quoted.remove_suffix(1);
    return EscapedExcerpt(std::string_view(reason).substr(0, at), 200) + std::string(kLastRead) +
           EscapedExcerpt(quoted, kMostQuoted, true) + "'";
}
}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path) : _path(std::move(path)) { Load(); }

namespace {
// One entry of the file: {"type": "int" | "float" | "string", "value": ...}. Nothing, with the reason,
// when the entry does not hold a value of its type (an int beyond 32 bits, a float beyond float range).
std::optional<PreferenceStore::Value> ReadEntry(const Json& entry, std::string& reason) {
    auto fail = [&reason](std::string why) {
        reason = std::move(why);
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("it is not an object");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || !type->is_string()) return fail("its \"type\" is not a text");
    if (value == entry.end()) return fail("it has no \"value\"");
    const std::string& kind = type->get_ref<const std::string&>();
    if (kind == "int") {
        if (auto i = NumberAs<int>(*value, true)) return *i;
        return fail("its value is not a 32-bit integer");
    }
    if (kind == "float") {
        if (auto f = NumberAs<float>(*value, true)) return *f;
        return fail("its value is not a finite float");
    }
    if (kind == "string") {
        if (value->is_string()) return value->get<std::string>();
        return fail("its value is not a text");
    }
    return fail("its type \"" + kind + "\" is unknown");
}
}  // namespace

std::optional<size_t> FilePreferenceStore::ReadText(std::string_view text, Values& out, std::string& reason,
                                                    std::vector<std::string>* skippedKeys) {
    std::optional<Json> j = TryParseJson(text, &reason);
    if (j && !j->is_object()) {
        reason = "the top level is not an object";
        return std::nullopt;
    }
    if (!j) return std::nullopt;
    size_t skipped = 0;
    for (auto it = j->begin(); it != j->end(); ++it) {
        std::string why;
        if (auto value = ReadEntry(it.value(), why)) {
            out[it.key()] = std::move(*value);
        } else {
            ++skipped;
            if (skippedKeys) skippedKeys->push_back(it.key());
            Log::Error("[Preferences] The stored preference \"" + it.key() + "\" was skipped: " + why + ".");
        }
    }
    return skipped;
}

// Written directly into one string, byte for byte what a json tree of the entries dumps with
// dump(1, ' ', false, replace): the tree copied the save texts it holds and the dump escaped them again.
std::string FilePreferenceStore::WriteText(const Values& values) {
    if (values.empty()) return "{}";
    size_t estimate = 2;
    for (auto& [k, v] : values) {
        const auto* s = std::get_if<std::string>(&v);
        estimate += k.size() + 48 + (s ? s->size() + s->size() / 4 : 24);
    }
    std::string text;
    text.reserve(estimate);
    text += "{\n";
    bool first = true;
    for (auto& [k, v] : values) {
        if (!first) text += ",\n";
        first = false;
        text += ' ';
        AppendJsonString(text, k);
        text += ": {\n  \"type\": ";
        if (auto* i = std::get_if<int>(&v)) {
            text += "\"int\",\n  \"value\": ";
            char digits[16];
            text.append(digits, std::to_chars(digits, digits + sizeof digits, *i).ptr);
        } else if (auto* f = std::get_if<float>(&v)) {
            // nlohmann's own number form: a double's shortest text, "1.0" for whole numbers.
            text += "\"float\",\n  \"value\": ";
            text += Json(*f).dump();
        } else {
            text += "\"string\",\n  \"value\": ";
            AppendJsonString(text, std::get<std::string>(v));
        }
        text += "\n }";
    }
    text += "\n}";
    return text;
}

void FilePreferenceStore::Load() {
    std::error_code ec;
    if (!fs::exists(_path, ec)) return;
    std::ifstream in(_path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string reason;
    std::optional<size_t> skipped;
    if (!in.good() && !in.eof()) reason = "it could not be read: " + ErrnoText(errno);
    else skipped = ReadText(ss.str(), values, reason, &_skipped);
    const std::string asideBase = _path + ".corrupt-" + DateTime::UtcNow().ToString("yyyyMMddHHmmss");
    if (!skipped) {
        values.clear();
        _skipped.clear();
        _unreadable = true;
        std::string error;
        _setAside = MoveAsideWithoutReplacing(_path, asideBase, error).value_or("");
        Log::Error("[Preferences] The stored preferences at \"" + _path + "\" could not be read (" + ShortReason(reason) + "); " +
                   (_setAside.empty() ? "the file could not be kept aside (" + error + ")" : "the file was kept as \"" + _setAside + "\"") +
                   " and the game starts with none.");
        return;
    }
    if (*skipped == 0) return;
    // The original stays readable aside; the file itself is rewritten with the entries that were kept.
    std::string error;
    _setAside = CopyAsideWithoutReplacing(_path, asideBase, error).value_or("");
    if (_setAside.empty()) {
        Log::Error("[Preferences] The stored preferences at \"" + _path + "\" could not be kept aside (" + error +
                   "); the file is left as it is until the next save.");
        return;
    }
    std::string names;
    for (const std::string& key : _skipped) names += (names.empty() ? "\"" : ", \"") + EscapedExcerpt(key, 60) + "\"";
    Log::Warning("[Preferences] " + std::to_string(*skipped) + " stored preference(s) could not be read (" + names + "); the other " +
                 std::to_string(values.size()) + " were kept and the original file was kept as \"" + _setAside + "\".");
    Flush();
}

bool FilePreferenceStore::Flush() {
    std::string error;
    const std::string text = WriteText(values);
    if (!WriteFileAtomically(_path, text, error)) {
        // Said once: a save that keeps failing for the same reason is not logged at every try.
        if (error != _failure)
            Log::Error("[Preferences] The stored preferences could not be written; the previous file is kept. " + error);
        _failure = error;
        return false;
    }
    if (!_failure.empty()) Log::Info("[Preferences] The stored preferences could be written again to \"" + _path + "\".");
    _failure.clear();
    ++_writes;
    _bytesWritten += text.size();
    return true;
}

// ---- journal ----

namespace {
// With NH_PREFERENCES_JOURNAL naming a file, every change of the stored values is appended to it as one
// JSON line {"t": the device clock's seconds since the epoch (simulated in a simulated run), "op": "set" |
// "delete" | "clear", "key", "value"}, written at once (a kill does not lose it): the kill test compares
// it with what reached the preferences file.
int JournalFd() {
    static const int fd = [] {
        const char* path = std::getenv("NH_PREFERENCES_JOURNAL");
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

void Journal(const char* op, std::string_view key = {}, const PreferenceStore::Value* value = nullptr) {
    if (JournalFd() < 0) return;
    const double now = DeviceClock::UtcNow().ToUnixSeconds();
    Json line = {{"t", now}, {"op", op}, {"key", key}};
    if (value) {
        PreferenceStore::Values one{{"v", *value}};
        line["value"] = Json::parse(FilePreferenceStore::WriteText(one))["v"];
    }
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    [[maybe_unused]] ssize_t written = ::write(JournalFd(), text.data(), text.size());
}
}  // namespace

// ---- facade ----

std::recursive_mutex& Preferences::Mutex() {
    static std::recursive_mutex m;
    return m;
}

void Preferences::SetStore(std::shared_ptr<PreferenceStore> store) {
    std::lock_guard lock(Mutex());
    Slot() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
    ChangedFlag() = false;
    ++gVersion;
    ReportedKinds().clear();
}

namespace {
// The first free key of base, base-1, base-2, ... in the store.
std::string FreeKey(const PreferenceStore::Values& values, std::string_view base) {
    std::string key(base);
    for (int n = 1; values.count(key) > 0; ++n) key = std::string(base) + "-" + std::to_string(n);
    return key;
}
}  // namespace

std::string Preferences::KeepAside(std::string_view baseKey, std::string_view text) {
    std::lock_guard lock(Mutex());
    const std::string key = FreeKey(Slot()->values, baseKey);
    SetString(key, text);
    return key;
}

// Called under the lock with a key that holds a value of a kind other than `wanted`.
void Preferences::KeepOtherKind(std::string_view key, const char* wanted, bool writing) {
    if (ReportedKinds().count(key) > 0) return;  // kept aside already
    const PreferenceStore::Value held = Slot()->values.find(key)->second;
    const std::string aside = FreeKey(Slot()->values, std::string(key) + "_wrong_kind");
    Slot()->values.insert_or_assign(aside, held);
    MarkChanged();
    if (JournalFd() >= 0) Journal("set", aside, &Slot()->values.find(aside)->second);
    ReportedKinds().insert(std::string(key));
    auto withArticle = [](std::string_view kind) { return std::string(kind == "int" ? "an " : "a ") + std::string(kind); };
    const std::string what = "[Preferences] \"" + std::string(key) + "\" holds " + withArticle(KindName(held)) + " where " +
                             withArticle(wanted) + " is ";
    if (writing)
        Log::Warning(what + "written; the " + KindName(held) + " was kept as \"" + aside + "\".");
    else
        Log::Error(what + "read; the default is used and the stored value was kept as \"" + aside + "\".");
}

std::shared_ptr<PreferenceStore> Preferences::Store() {
    std::lock_guard lock(Mutex());
    return Slot();
}

bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    return Slot()->values.count(key) > 0;
}

int Preferences::GetInt(std::string_view key, int d) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it == Slot()->values.end()) return d;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    KeepOtherKind(key, "int", false);
    return d;
}

float Preferences::GetFloat(std::string_view key, float d) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it == Slot()->values.end()) return d;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    KeepOtherKind(key, "float", false);
    return d;
}

std::string Preferences::GetString(std::string_view key, std::string_view d) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it == Slot()->values.end()) return std::string(d);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    KeepOtherKind(key, "string", false);
    return std::string(d);
}

void Preferences::SetInt(std::string_view key, int v) {
    std::lock_guard lock(Mutex());
    if (HoldsIn<int>(Slot()->values, key, v)) return;
    if (auto it = Slot()->values.find(key); it != Slot()->values.end() && !std::holds_alternative<int>(it->second))
        KeepOtherKind(key, "int", true);
    Slot()->values.insert_or_assign(std::string(key), v);
    MarkChanged();
    ForgetReported(key);
    if (JournalFd() >= 0) Journal("set", key, &Slot()->values.find(key)->second);
}

void Preferences::SetFloat(std::string_view key, float v) {
    if (!std::isfinite(v)) {
        Log::Error("[Preferences] \"" + std::string(key) + "\" was not stored: its value is not a finite number; the last value is kept.");
        return;
    }
    std::lock_guard lock(Mutex());
    if (HoldsIn<float>(Slot()->values, key, v)) return;
    if (auto it = Slot()->values.find(key); it != Slot()->values.end() && !std::holds_alternative<float>(it->second))
        KeepOtherKind(key, "float", true);
    Slot()->values.insert_or_assign(std::string(key), v);
    MarkChanged();
    ForgetReported(key);
    if (JournalFd() >= 0) Journal("set", key, &Slot()->values.find(key)->second);
}

void Preferences::SetString(std::string_view key, std::string_view v) {
    std::lock_guard lock(Mutex());
    if (HoldsIn<std::string>(Slot()->values, key, v)) return;
    if (auto it = Slot()->values.find(key); it != Slot()->values.end() && !std::holds_alternative<std::string>(it->second))
        KeepOtherKind(key, "string", true);
    Slot()->values.insert_or_assign(std::string(key), std::string(v));
    MarkChanged();
    ForgetReported(key);
    if (JournalFd() >= 0) Journal("set", key, &Slot()->values.find(key)->second);
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it != Slot()->values.end()) {
        Slot()->values.erase(it);
        MarkChanged();
        ForgetReported(key);
        Journal("delete", key);
    }
}

void Preferences::DeleteAll() {
    std::lock_guard lock(Mutex());
    Slot()->values.clear();
    MarkChanged();
    ReportedKinds().clear();
    Journal("clear");
}

namespace {
std::atomic<uint64_t> gWrites{0};
}

bool Preferences::Save() {
    std::lock_guard lock(Mutex());
    bool ok = Slot()->Flush();
    if (ok) {
        ChangedFlag() = false;
        ++gWrites;
    }
    return ok;
}

uint64_t Preferences::Writes() { return gWrites; }
uint64_t Preferences::Version() { return gVersion; }

bool Preferences::SaveIfChanged() {
    std::lock_guard lock(Mutex());
    return ChangedFlag() ? Save() : true;
}

bool Preferences::Changed() {
    std::lock_guard lock(Mutex());
    return ChangedFlag();
}

}  // namespace platform
