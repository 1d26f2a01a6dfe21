/*
 * Turns resource paths into cached asset objects, taking their text from in-memory overrides first
 * and from files under the content root otherwise. Load, ReadJson and Exists normalize the path
 * and find its text through Source; Load then creates an object by way of the registry, caches it
 * and lets it read its fields. The root, the cache and the overrides sit in one shared state. The
 * cache owns its assets, so a pointer handed out lasts only as long as its entry. A type has to be
 * registered before an asset naming it is loaded, or the asset becomes a plain JsonAsset.
 */
#include "platform/engine/Resources.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/AssetReader.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
struct ResourceState {
    std::string root = "content";
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> cache;
    std::map<std::string, std::string, std::less<>> overrides;  // path -> file text
};
ResourceState& R() {
    // Built on first use, so code that runs during static initialisation can already reach it.
    static ResourceState s;
    return s;
}

// Gives the key shared by the cache and the overrides: "/UI/Menu.json" and "UI/Menu" both become
// "UI/Menu". An extension goes only when something stands before it, so a bare ".json" stays.
std::string Normalize(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    for (const char* ext : {".json", ".txt"})
        if (p.size() > std::strlen(ext) && p.compare(p.size() - std::strlen(ext), std::string::npos, ext) == 0)
            p.erase(p.size() - std::strlen(ext));
    return p;
}

bool SafePath(const std::string& p) {
    // Resource paths stay inside the content folder.
    if (p.empty()) return false;
    // Whole path components are compared: "a/../b" is refused while "a..b" passes.
    for (const auto& part : fs::path(p))
        if (part == "..") return false;
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text of a resource and whether it is JSON.
std::optional<std::pair<std::string, bool>> Source(const std::string& p) {
    // An override hides a file of the same path. It has no extension, so its first character other
    // than white space decides: "{" or "[" means JSON, while a bare number or quoted string counts
    // as text.
    if (auto it = R().overrides.find(p); it != R().overrides.end()) {
        std::string_view t = it->second;
        size_t i = t.find_first_not_of(" \t\r\n");
        bool json = i != std::string_view::npos && (t[i] == '{' || t[i] == '[');
        return std::make_pair(it->second, json);
    }
    if (!SafePath(p)) return std::nullopt;
    fs::path base = fs::path(R().root) / p;
    // The extension is appended, not swapped in, so "v1.2" reads "v1.2.json" and keeps its ".2".
    // When both files exist the JSON one wins.
    if (auto t = ReadFile(base.string() + ".json")) return std::make_pair(*t, true);
    if (auto t = ReadFile(base.string() + ".txt")) return std::make_pair(*t, false);
    return std::nullopt;
}
}  // namespace

void JsonAsset::Read(const AssetReader& reader) { *_data = reader.Fields(); }
const nlohmann::json& JsonAsset::Data() const { return *_data; }
JsonAsset::JsonAsset() : _data(std::make_unique<nlohmann::json>()) {}
JsonAsset::~JsonAsset() = default;

void Resources::SetContentRoot(std::string directory) {
    R().root = std::move(directory);
    // Cached assets may have come from the old root. Overrides do not depend on it and stay.
    UnloadAll();
}
const std::string& Resources::ContentRoot() { return R().root; }

// Goes past the cache and parses on each call. When it returns false, out keeps its earlier value,
// as a failed parse throws before the assignment.
bool Resources::ReadJson(std::string_view path, nlohmann::json& out) {
    std::string p = Normalize(path);
    auto src = Source(p);
    if (!src || !src->second) return false;
    if (auto deep = JsonDepthError(src->first)) {
        Log::Error("[Resources] The asset \"" + p + "\" is refused: " + *deep);
        return false;
    }
    try {
        out = nlohmann::json::parse(src->first);
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Resources] The asset \"" + p + "\" is not valid JSON: " + e.what());
        return false;
    }
}

// Failures are not cached, so a later Load of the same path looks for the text again.
Asset* Resources::Load(std::string_view path) {
    std::string p = Normalize(path);
    if (auto it = R().cache.find(p); it != R().cache.end()) {
        // An entry that is empty or marked dead counts as absent: it is dropped and the asset is
        // built anew.
        if (it->second && it->second->IsAlive()) return it->second.get();
        R().cache.erase(it);
    }
    auto src = Source(p);
    if (!src) return nullptr;
    std::unique_ptr<Asset> asset;
    // An asset is known by its resource path and named after its file, before it is read, so errors
    // raised while reading can name the file.
    auto place = [&p](Asset& a) {
        a._resourcePath = p;
        size_t slash = p.find_last_of('/');
        a.SetName(slash == std::string::npos ? p : p.substr(slash + 1));
    };
    if (!src->second) {
        // A text asset needs no Read and gets no _source, so Clone returns null for it.
        auto text = std::make_unique<TextAsset>();
        text->text = src->first;
        place(*text);
        Asset* raw = text.get();
        R().cache[p] = std::move(text);
        return raw;
    }
    if (auto deep = JsonDepthError(src->first)) {
        Log::Error("[Resources] The asset \"" + p + "\" is refused: " + *deep);
        return nullptr;
    }
    auto data = std::make_shared<nlohmann::json>();
    try {
        *data = nlohmann::json::parse(src->first);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Resources] The asset \"" + p + "\" is not valid JSON: " + e.what());
        return nullptr;
    }
    // FindMember is asked only when the top level is an object; an array, or a "type" that is not
    // a string, gives an empty type and so a JsonAsset without a warning.
    const nlohmann::json* typeField = data->is_object() ? FindMember(*data, "type") : nullptr;
    std::string type = typeField && typeField->is_string() ? typeField->get<std::string>() : "";
    if (!type.empty() && AssetRegistry::Has(type)) {
        asset = AssetRegistry::Create(type);
    } else {
        if (!type.empty()) Log::Warning("[Resources] The asset \"" + p + "\" names an unknown type \"" + type + "\".");
        asset = std::make_unique<JsonAsset>();
    }
    asset->_assetType = type;
    // The parsed data is kept with the asset, as Clone reads its copy from it.
    asset->_source = data;
    place(*asset);
    // Cached before it is read: references back to it, direct or through other assets, find this object.
    Asset* raw = asset.get();
    R().cache[p] = std::move(asset);
    try {
        raw->Read(AssetReader(*data, raw));
    } catch (const std::exception& e) {
        Log::Error("[Resources] The asset \"" + p + "\" could not be read: " + e.what());
        // Reading can load or unload other assets, so the entry is removed only if it still holds
        // this object. It is marked dead first, so that references taken during the read see it as
        // gone.
        if (auto it = R().cache.find(p); it != R().cache.end() && it->second.get() == raw) {
            raw->MarkDead();
            R().cache.erase(it);
        }
        return nullptr;
    }
    return raw;
}

// Builds the copy by reading the source data again, so fields changed since loading are not
// carried over. The data itself is shared, the caller owns the copy, and the cache does not learn
// of it. Unlike in Load, an exception from Read reaches the caller.
std::unique_ptr<Asset> Asset::Clone() const {
    if (!_source) {
        Log::Error("[Resources] The asset \"" + Name() + "\" was not read from data and cannot be copied.");
        return nullptr;
    }
    std::unique_ptr<Asset> copy =
        !_assetType.empty() && AssetRegistry::Has(_assetType) ? AssetRegistry::Create(_assetType) : std::make_unique<JsonAsset>();
    copy->_assetType = _assetType;
    copy->_source = _source;
    copy->_resourcePath = _resourcePath;
    copy->SetName(Name());
    copy->Read(AssetReader(*_source, copy.get()));
    return copy;
}

std::vector<std::string> Resources::ListPaths(std::string_view folder) {
    std::string f = Normalize(folder);
    // "Folder/" names the folder as "Folder" does, for content in memory as on disk.
    while (!f.empty() && f.back() == '/') f.pop_back();
    std::vector<std::string> out;
    for (auto& [p, text] : R().overrides)
        if (f.empty() || p.rfind(f + "/", 0) == 0) out.push_back(p);
    for (auto& [p, asset] : R().cache)
        if (asset && (f.empty() || p.rfind(f + "/", 0) == 0)) out.push_back(p);
    std::error_code ec;
    fs::path dir = fs::path(R().root) / f;
    // SafePath refuses an empty path, so "." stands in for the content root itself.
    if (SafePath(f.empty() ? "." : f) && fs::is_directory(dir, ec)) {
        for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec || !it->is_regular_file()) continue;
            auto ext = it->path().extension();
            if (ext != ".json" && ext != ".txt") continue;
            fs::path rel = fs::relative(it->path(), R().root, ec);
            out.push_back(Normalize(rel.generic_string()));
        }
    }
    // One path can come from an override, the cache and the disk at once, or from a .json and a
    // .txt side by side; sorting brings the repeats together for unique to drop.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool Resources::Exists(std::string_view path) {
    std::string p = Normalize(path);
    // The text is found but not parsed, so a malformed JSON file exists here although Load returns
    // null for it.
    return R().cache.count(p) || Source(p).has_value();
}

void Resources::AddOverride(std::string path, std::string fileText) {
    std::string p = Normalize(path);
    // Load looks in the cache before the overrides, so an old entry would hide the new text.
    R().cache.erase(p);
    R().overrides[p] = std::move(fileText);
}

// The asset must not be null. Only its path is set: the name and source data stay as the caller
// left them.
void Resources::Put(std::string path, std::unique_ptr<Asset> asset) {
    std::string p = Normalize(path);
    asset->_resourcePath = p;
    R().cache[p] = std::move(asset);
}

void Resources::ClearOverrides() {
    R().overrides.clear();
    // A cached asset does not record whether it came from an override, so all are dropped, those
    // added by Put included.
    UnloadAll();
}

void Resources::UnloadAll() {
    // All are marked dead before the first is destroyed, so none looks alive to another while the
    // cache empties.
    for (auto& [p, a] : R().cache)
        if (a) a->MarkDead();
    R().cache.clear();
}

void Resources::Unload(const Asset* asset) {
    if (!asset) return;
    // Searched by address, as the caller has only the pointer; an asset the cache does not hold,
    // such as a clone, is left alone.
    for (auto it = R().cache.begin(); it != R().cache.end(); ++it) {
        if (it->second.get() != asset) continue;
        it->second->MarkDead();
        R().cache.erase(it);
        return;
    }
}

// ---- asset registry ----

namespace {
// Created on first use, so types can register during static initialisation in any order. The
// transparent comparison lets lookups take a string_view without building a string.
std::map<std::string, AssetRegistry::Factory, std::less<>>& AssetFactories() {
    static std::map<std::string, AssetRegistry::Factory, std::less<>> m;
    return m;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void AssetRegistry::Register(std::string typeName, Factory factory) { AssetFactories()[std::move(typeName)] = std::move(factory); }
std::unique_ptr<Asset> AssetRegistry::Create(std::string_view typeName) {
    auto it = AssetFactories().find(typeName);
    return it == AssetFactories().end() ? nullptr : it->second();
}
bool AssetRegistry::Has(std::string_view typeName) { return AssetFactories().count(typeName) > 0; }
std::vector<std::string> AssetRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, factory] : AssetFactories()) out.push_back(name);
    return out;
}

}  // namespace platform
