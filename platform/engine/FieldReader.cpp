/*
 * Turns the members of one JSON record into typed values and reports those of the wrong type. Each
 * typed read finds its member through `Raw`, converts it with a helper that says whether it
 * fitted, and most pass that verdict through `Checked`, which calls the virtual `Mistyped` for a
 * present, non-null misfit. Asset references go one step further and load the named path through
 * `Resources`. `AssetReader` adds the owning asset to the messages and passes its quiet and
 * letter-case settings down to nested records. Readers refer to the JSON without copying it, so
 * the document must outlive them.
 */
#include "platform/engine/FieldReader.h"

#include <limits>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {
using nlohmann::json;

namespace {
// `j` is null when the member is absent. `out` is written only on success, which is what lets a
// caller's default stand. Any `T` that is neither bool nor arithmetic takes the text branch.
template <typename T>
bool Get(const json* j, T& out) {
    if (!j) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j->is_boolean()) return false;
        out = j->get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Numbers beyond T's range saturate at its limits.
        const std::optional<T> n = NumberAs<T>(*j);
        if (!n) return false;
        out = *n;
    } else {
        if (!j->is_string()) return false;
        out = j->get<std::string>();
    }
    return true;
}

// All or nothing: elements gather in a local vector that replaces `out` only once every one has
// converted. Reading [1, "a", 3] as ints fails at "a" and leaves `out` as it was.
template <typename T>
bool GetList(const json* j, std::vector<T>& out) {
    if (!j || !j->is_array()) return false;
    std::vector<T> v;
    v.reserve(j->size());
    for (const json& e : *j) {
        T x{};
        if (!Get(&e, x)) return false;
        v.push_back(std::move(x));
    }
    out = std::move(v);
    return true;
}

// A reference to an asset: its resource path, or {"asset": path}.
bool AssetPathOf(const json& j, std::string& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    // Null is a valid reference to nothing, so it succeeds with an empty path.
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (j.is_object())
        if (auto it = j.find("asset"); it != j.end() && it->is_string()) {
            out = it->get<std::string>();
            return true;
        }
    return false;
}

// An empty path is a deliberate "no asset" and gives null without a message; a path that fails to
// load also gives null but is logged under its field name.
Asset* LoadNamed(const std::string& path, std::string_view key) {
    if (path.empty()) return nullptr;
    Asset* a = Resources::Load(path);
    if (!a) Log::Error("[Resources] The field \"" + std::string(key) + "\" names the missing asset \"" + path + "\".");
    return a;
}
}  // namespace

// The result points into the JSON itself, or is null if the member is absent or the data is not an
// object. The exact name is tried first, so the any-case search runs only when that fails.
const json* FieldReader::Raw(std::string_view key) const {
    if (!_fields.is_object()) return nullptr;
    auto it = _fields.find(key);
    if (it != _fields.end()) return &*it;
    return _anyCase ? FindMember(_fields, key) : nullptr;
}
bool FieldReader::Has(std::string_view key) const { return Raw(key) != nullptr; }

FieldKind FieldReader::Kind(std::string_view key) const {
    const json* j = Raw(key);
    if (!j) return FieldKind::Absent;
    if (j->is_null()) return FieldKind::Null;
    if (j->is_boolean()) return FieldKind::Bool;
    if (j->is_number()) return FieldKind::Number;
    if (j->is_string()) return FieldKind::Text;
    if (j->is_array()) return FieldKind::List;
    return FieldKind::Record;
}

std::vector<std::string> FieldReader::Keys() const {
    std::vector<std::string> keys;
    if (_fields.is_object())
        for (auto it = _fields.begin(); it != _fields.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Looks the member up again only after a failure, to tell a wrong type, which is reported, from an
// absent or null member, which is not.
bool FieldReader::Checked(bool ok, std::string_view key, std::string_view expected) const {
    if (!ok)
        if (const json* j = Raw(key); j && !j->is_null()) Mistyped(key, expected);
    return ok;
}

bool FieldReader::Read(std::string_view k, bool& o) const { return Checked(Get(Raw(k), o), k, "true or false"); }
bool FieldReader::Read(std::string_view k, int& o) const { return Checked(Get(Raw(k), o), k, "a number"); }
bool FieldReader::Read(std::string_view k, int64_t& o) const { return Checked(Get(Raw(k), o), k, "a number"); }
bool FieldReader::Read(std::string_view k, float& o) const { return Checked(Get(Raw(k), o), k, "a number"); }
bool FieldReader::Read(std::string_view k, double& o) const { return Checked(Get(Raw(k), o), k, "a number"); }
bool FieldReader::Read(std::string_view k, std::string& o) const { return Checked(Get(Raw(k), o), k, "a text"); }
bool FieldReader::Read(std::string_view k, std::vector<int>& o) const { return Checked(GetList(Raw(k), o), k, "a list of numbers"); }
bool FieldReader::Read(std::string_view k, std::vector<float>& o) const { return Checked(GetList(Raw(k), o), k, "a list of numbers"); }
bool FieldReader::Read(std::string_view k, std::vector<double>& o) const { return Checked(GetList(Raw(k), o), k, "a list of numbers"); }
bool FieldReader::Read(std::string_view k, std::vector<std::string>& o) const { return Checked(GetList(Raw(k), o), k, "a list of texts"); }

namespace {
// Elements after the second are ignored: [1, 2, 3] reads as (1, 2).
bool GetVector2(const json& j, Vector2& o) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    o = {ToFloat(j[0]), ToFloat(j[1])};
    return true;
}

// Unlike `GetList`, this replaces `out` even when it returns false: [1, "a", 3] gives {1, none, 3}
// and false. A false result therefore means either no list, with `out` untouched, or a list with
// gaps.
template <typename T>
bool GetEach(const json* j, std::vector<std::optional<T>>& out) {
    if (!j || !j->is_array()) return false;
    std::vector<std::optional<T>> v;
    v.reserve(j->size());
    bool all = true;
    for (const json& e : *j) {
        T x{};
        if (Get(&e, x)) v.emplace_back(std::move(x));
        else {
            v.emplace_back();
            all = false;
        }
    }
    out = std::move(v);
    return all;
}
}  // namespace

bool FieldReader::Read(std::string_view k, Vector2& o) const { return Checked(Raw(k) && GetVector2(*Raw(k), o), k, "[x, y]"); }

// Two elements are enough. A missing or non-numeric component keeps its present value: with `o` at
// (0, 0, 5), [1, 2] gives (1, 2, 5).
bool FieldReader::Read(std::string_view k, Vector3& o) const {
    const json* j = Raw(k);
    if (!j || !j->is_array() || j->size() < 2) return Checked(false, k, "[x, y, z]");
    auto f = [&](size_t i, float d) { return i < j->size() && (*j)[i].is_number() ? ToFloat((*j)[i]) : d; };
    o = {f(0, o.x), f(1, o.y), f(2, o.z)};
    return true;
}

bool FieldReader::Read(std::string_view k, std::vector<Vector2>& o) const {
    const json* j = Raw(k);
    bool ok = j && j->is_array();
    std::vector<Vector2> v;
    // Once one element fails, `ok` short-circuits the rest, and the partly filled `v` is dropped.
    // An empty list succeeds and empties `o`.
    if (ok)
        for (const json& e : *j) ok = ok && GetVector2(e, v.emplace_back());
    if (ok) o = std::move(v);
    return Checked(ok, k, "a list of [x, y]");
}

bool FieldReader::Read(std::string_view k, Color& o) const {
    const json* j = Raw(k);
    bool ok = false;
    if (j && j->is_string()) {
        Color c;
        ok = Color::TryParseHtml(j->get<std::string>(), c);
        if (ok) o = c;
    } else if (j && j->is_object()) {
        ok = true;
        // Channels go into a copy, so one bad channel discards the others too: {"r": 1, "g": "x"}
        // changes nothing. A null channel counts as missing, and an empty record succeeds with the
        // colour unchanged.
        Color c = o;
        using Channel = std::pair<const char*, float Color::*>;
        for (auto [name, channel] : {Channel{"r", &Color::r}, Channel{"g", &Color::g}, Channel{"b", &Color::b}, Channel{"a", &Color::a}})
            if (auto it = j->find(name); it != j->end() && !it->is_null()) {
                if (auto n = NumberAs<float>(*it)) c.*channel = *n;
                else ok = false;
            }
        if (ok) o = c;
    }
    return Checked(ok, k, "a colour ({\"r\", \"g\", \"b\", \"a\"} or \"#RRGGBBAA\")");
}

bool FieldReader::Read(std::string_view k, std::vector<std::optional<int>>& o) const {
    return Checked(GetEach(Raw(k), o), k, "a list of numbers");
}
bool FieldReader::Read(std::string_view k, std::vector<std::optional<std::string>>& o) const {
    return Checked(GetEach(Raw(k), o), k, "a list of texts");
}

// A null member or empty path succeeds and sets `out` to null, replacing any default. So does a
// path whose asset is missing, so true does not mean an asset was found.
bool FieldReader::ReadAssetPath(std::string_view key, Asset*& out) const {
    const json* j = Raw(key);
    std::string path;
    if (!j || !AssetPathOf(*j, path)) return Checked(false, key, "a resource path");
    out = LoadNamed(path, key);
    return true;
}

// Skipped entries leave no gap, so positions in `out` need not match those in the list. These
// messages go straight to the log, not through `Mistyped`, so a quiet reader still emits them.
bool FieldReader::ReadAssetPaths(std::string_view key, std::vector<Asset*>& out) const {
    const json* j = Raw(key);
    if (!j || !j->is_array()) return Checked(false, key, "a list of resource paths");
    out.clear();
    for (const json& e : *j) {
        std::string path;
        if (!AssetPathOf(e, path) || path.empty()) {
            Log::Error("[Resources] An entry of \"" + std::string(key) + "\" names no asset; skipped.");
            continue;
        }
        if (Asset* a = LoadNamed(path, key)) out.push_back(a);
    }
    return true;
}

// The header only forward-declares `Asset`; the conversion to its base needs the full type, which
// is known here.
Object* FieldReader::AsObject(Asset* asset) { return asset; }

void FieldReader::LogWrongAsset(std::string_view key, const Asset* asset) const {
    Log::Error("[Resources] The asset \"" + (asset ? asset->ResourcePath() : std::string()) + "\" in \"" +
               std::string(key) + "\" is not of the expected type; skipped.");
}

// ---- asset reader ----

std::string_view AssetReader::Path() const { return _asset ? std::string_view(_asset->ResourcePath()) : ""; }

// More than a query: a present, non-null member that is not a list is reported.
bool AssetReader::IsList(std::string_view key) const {
    const json* j = Raw(key);
    return Checked(j && j->is_array(), key, "a list");
}

bool AssetReader::IsRecord() const { return _fields.is_object(); }

std::string AssetReader::Text() const { return _fields.dump(); }

// The copy reads the same JSON, and this reader keeps its own setting.
AssetReader AssetReader::Quietly() const {
    AssetReader quiet(*this);
    quiet._quiet = true;
    return quiet;
}

AssetReader AssetReader::AnyCase() const {
    AssetReader any(*this);
    any._anyCase = true;
    return any;
}

void AssetReader::Mistyped(std::string_view key, std::string_view expected) const {
    if (_quiet) return;
    Log::Error("[Resources] The field \"" + std::string(key) + "\" of \"" + std::string(Path()) + "\" is not " + std::string(expected) +
               "; its default is kept.");
}

// `fn` runs before the return and gets a reader local to this call, so it must not keep a
// reference to it. The result says only that the record was there.
bool AssetReader::ReadRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const {
    const json* j = Raw(key);
    if (!Checked(j && j->is_object(), key, "a record")) return false;
    AssetReader record(*j, _asset);
    record._quiet = _quiet;
    record._anyCase = _anyCase;
    fn(record);
    return true;
}

// Elements are not checked to be records. One that is a number, say, still reaches `fn`, where
// every member looks absent; `IsRecord` tells them apart.
bool AssetReader::ForEachRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const {
    if (!IsList(key)) return false;
    // `IsList` has succeeded, so `Raw` cannot be null here.
    for (const json& e : *Raw(key)) {
        AssetReader element(e, _asset);
        element._quiet = _quiet;
        element._anyCase = _anyCase;
        fn(element);
    }
    return true;
}

}  // namespace platform
