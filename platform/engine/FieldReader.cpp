#include "platform/engine/FieldReader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/AssetReader.h"
#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {
using nlohmann::json;

namespace {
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

Asset* LoadNamed(const std::string& path, std::string_view key) {
    if (path.empty()) return nullptr;
    Asset* a = Resources::Load(path);
    if (!a) Log::Error("[Resources] The field \"" + std::string(key) + "\" names the missing asset \"" + path + "\".");
    return a;
}
}  // namespace

const json* FieldReader::Raw(std::string_view key) const {
    if (!_fields.is_object()) return nullptr;
    auto it = _fields.find(key);
    return it == _fields.end() ? nullptr : &*it;
}
bool FieldReader::Has(std::string_view key) const { return Raw(key) != nullptr; }

bool FieldReader::Read(std::string_view k, bool& o) const { return Get(Raw(k), o); }
bool FieldReader::Read(std::string_view k, int& o) const { return Get(Raw(k), o); }
bool FieldReader::Read(std::string_view k, int64_t& o) const { return Get(Raw(k), o); }
bool FieldReader::Read(std::string_view k, float& o) const { return Get(Raw(k), o); }
bool FieldReader::Read(std::string_view k, double& o) const { return Get(Raw(k), o); }
bool FieldReader::Read(std::string_view k, std::string& o) const { return Get(Raw(k), o); }
bool FieldReader::Read(std::string_view k, std::vector<int>& o) const { return GetList(Raw(k), o); }
bool FieldReader::Read(std::string_view k, std::vector<float>& o) const { return GetList(Raw(k), o); }
bool FieldReader::Read(std::string_view k, std::vector<double>& o) const { return GetList(Raw(k), o); }
bool FieldReader::Read(std::string_view k, std::vector<std::string>& o) const { return GetList(Raw(k), o); }

bool FieldReader::Read(std::string_view k, Vector2& o) const {
    const json* j = Raw(k);
    if (!j || !j->is_array() || j->size() < 2 || !(*j)[0].is_number() || !(*j)[1].is_number()) return false;
    o = {ToFloat((*j)[0]), ToFloat((*j)[1])};
    return true;
}

bool FieldReader::Read(std::string_view k, Vector3& o) const {
    const json* j = Raw(k);
    if (!j || !j->is_array() || j->size() < 2) return false;
    auto f = [&](size_t i, float d) { return i < j->size() && (*j)[i].is_number() ? ToFloat((*j)[i]) : d; };
    o = {f(0, o.x), f(1, o.y), f(2, o.z)};
    return true;
}

bool FieldReader::ReadAssetPath(std::string_view key, Asset*& out) const {
    const json* j = Raw(key);
    std::string path;
    if (!j || !AssetPathOf(*j, path)) return false;
    out = LoadNamed(path, key);
    return true;
}

bool FieldReader::ReadAssetPaths(std::string_view key, std::vector<Asset*>& out) const {
    const json* j = Raw(key);
    if (!j || !j->is_array()) return false;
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

Object* FieldReader::AsObject(Asset* asset) { return asset; }

void FieldReader::LogWrongAsset(std::string_view key, const Asset* asset) const {
    Log::Error("[Resources] The asset \"" + (asset ? asset->ResourcePath() : std::string()) + "\" in \"" +
               std::string(key) + "\" is not of the expected type; skipped.");
}

// ---- asset reader ----

std::string_view AssetReader::Path() const { return _asset ? std::string_view(_asset->ResourcePath()) : ""; }

bool AssetReader::IsArray(std::string_view key) const {
    const json* j = Raw(key);
    return j && j->is_array();
}

bool AssetReader::ReadRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const {
    const json* j = Raw(key);
    if (!j || !j->is_object()) return false;
    fn(AssetReader(*j, _asset));
    return true;
}

void AssetReader::ForEachRecord(std::string_view key, const std::function<void(const AssetReader&)>& fn) const {
    const json* j = Raw(key);
    if (!j || !j->is_array()) return;
    for (const json& e : *j) fn(AssetReader(e, _asset));
}

}  // namespace platform
