#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Where stored preferences live. A value is an integer, a float or a text; a key holds one kind.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    virtual ~PreferenceStore() = default;
    Values values;
    // Writes the values out (no-op in memory). False when the write failed (logged).
    virtual bool Flush() { return true; }
};

// A store kept in memory only (tests).
class MemoryPreferenceStore : public PreferenceStore {};

// One JSON file, written atomically (temp file, flush, rename), so a crash mid-write keeps the previous
// file. A corrupt file is renamed aside (kept, not deleted), logged, and the store starts empty.
class FilePreferenceStore : public PreferenceStore {
public:
    explicit FilePreferenceStore(std::string path);
    bool Flush() override;
    const std::string& Path() const { return _path; }
    // The file a corrupt store was moved to, or the copy of a file some entries of which could not be read
    // ("" when none).
    const std::string& SetAsidePath() const { return _setAside; }
    // Whether the whole file could not be read (it was moved to SetAsidePath and the store started empty).
    bool Unreadable() const { return _unreadable; }
    // The keys of the entries that could not be read, in the file's order.
    const std::vector<std::string>& SkippedKeys() const { return _skipped; }
    // Successful writes of the file and their bytes, since the store was made.
    uint64_t Writes() const { return _writes; }
    uint64_t BytesWritten() const { return _bytesWritten; }
    // Whether the last write failed (its reason was logged once; the same reason is not logged again until
    // a write succeeds or fails otherwise).
    bool Failing() const { return !_failure.empty(); }

    // The file's text: {"key": {"type": "int" | "float" | "string", "value": ...}, ...}. Reading skips and
    // logs each entry that holds no value of its type and answers how many were skipped; nothing (with
    // the reason) when the text is not a JSON object. Writing never fails: bytes that are not UTF-8 become
    // U+FFFD.
    static std::optional<size_t> ReadText(std::string_view text, Values& out, std::string& reason,
                                          std::vector<std::string>* skippedKeys = nullptr);
    static std::string WriteText(const Values& values);

private:
    void Load();
    std::string _path;
    std::string _setAside;
    bool _unreadable = false;
    std::vector<std::string> _skipped;
    std::string _failure;  // the reason of the last failed write ("" after a success)
    uint64_t _writes = 0, _bytesWritten = 0;
};

// Stored preferences of integers, floats and strings by key. Thread-safe. A key read with the getter of
// another kind gives the default; the value it holds is logged once and kept under "<key>_wrong_kind"
// (KeepAside), so neither that read nor a later write of the key loses it. A write of another kind over a
// value keeps the old value aside the same way.
class Preferences {
public:
    static void SetStore(std::shared_ptr<PreferenceStore> store);
    static std::shared_ptr<PreferenceStore> Store();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Stores a text under the first free key of base, base-1, base-2, ... (an earlier copy is never
    // replaced) and answers the key used: values that could not be used are kept there.
    static std::string KeepAside(std::string_view baseKey, std::string_view text);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now.
    static bool Save();
    // Saves when something changed since the last save (the engine calls this on pause and quit).
    static bool SaveIfChanged();
    static bool Changed();
    // Successful saves so far in the process (a frame loop that writes on its own spaces its writes by them).
    static uint64_t Writes();
    // How many times a stored value changed or the store was replaced: what was read from them is stale
    // once it moves.
    static uint64_t Version();

private:
    static std::recursive_mutex& Mutex();
    static void KeepOtherKind(std::string_view key, const char* wanted, bool writing);
};

}  // namespace platform
