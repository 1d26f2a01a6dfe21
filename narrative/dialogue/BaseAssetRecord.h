#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObjectTemplate.h"

namespace Brackenfold::Skein {

// A template under a record's folder whose root carries the record's component kind, with that
// component's record (its authored fields).
struct RecordedTemplate {
    platform::GameObjectTemplate* asset = nullptr;
    const nlohmann::json* component = nullptr;
};

// The templates directly in `folder` and below it, by path order, whose root carries a component of the
// registered type `kind` (or one derived from it). Other files there (the record itself) are skipped.
std::vector<RecordedTemplate> TemplatesUnder(std::string_view folder, std::string_view kind);

// A record of authored dialogue assets: templates by key, in the order they were added. `W` is the
// dialogue package's kind of the asset, `T` the dialogue layer's kind a template of the folder carries.
// A record's file holds only its type; Refresh fills it from its folder.
template <typename W, typename T>
class BaseAssetRecord : public platform::Asset {
public:
    using Entry = std::pair<std::string, platform::Ref<platform::GameObjectTemplate>>;

    BaseAssetRecord(std::string_view packageKind, std::string_view makerKind)
        : _packageKind(packageKind), _makerKind(makerKind) {}

    virtual bool RecordIsEmpty() { return assetRegistry.empty(); }
    // Rebuilds the map from the record's folder.
    virtual void Refresh() = 0;
    virtual platform::GameObjectTemplate* GetAssetByKey(std::string_view key) { return Find(key); }
    // Replaces any entry of that key, then adds the new one.
    virtual void AddToRecord(const std::string& characterName, platform::GameObjectTemplate* obj) {
        Remove(characterName);
        assetRegistry.emplace_back(characterName, platform::Ref<platform::GameObjectTemplate>(obj));
    }
    virtual platform::GameObjectTemplate* GetAsset(std::string_view key) { return Find(key); }
    // The keys; empty when the map is.
    virtual std::vector<std::string> GetCharacterNames() {
        std::vector<std::string> keys;
        for (const Entry& e : assetRegistry) keys.push_back(e.first);
        return keys;
    }
    // The entries in map order, keeping only templates still loaded whose root carries a `W`.
    virtual std::vector<platform::GameObjectTemplate*> GetAssets() {
        std::vector<platform::GameObjectTemplate*> out;
        for (const Entry& e : assetRegistry)
            if (platform::GameObjectTemplate* t = e.second.Get(); t && t->RootComponent(_packageKind)) out.push_back(t);
        return out;
    }
    virtual bool ContainsKey(std::string_view key) {
        for (const Entry& e : assetRegistry)
            if (e.first == key) return true;
        return false;
    }
    virtual void Remove(std::string_view key) {
        std::erase_if(assetRegistry, [key](const Entry& e) { return e.first == key; });
    }

    const std::vector<Entry>& Registry() const { return assetRegistry; }
    std::string_view PackageKind() const { return _packageKind; }
    std::string_view MakerKind() const { return _makerKind; }

protected:
    // Refills the map from the folder: each template carrying a `T`, under the key `keyOf` gives it (an
    // empty key is skipped). Of two equal keys the first by path stays; the later one is logged.
    template <typename KeyOf>
    void RefreshFrom(std::string_view folder, KeyOf keyOf) {
        assetRegistry.clear();
        for (const RecordedTemplate& t : TemplatesUnder(folder, _makerKind)) {
            std::string key = keyOf(t);
            if (key.empty()) continue;
            if (ContainsKey(key)) {
                LogDuplicate(key, *t.asset);
                continue;
            }
            AddToRecord(key, t.asset);
        }
    }
    void LogDuplicate(const std::string& key, const platform::GameObjectTemplate& asset) const;

    std::vector<Entry> assetRegistry;

private:
    platform::GameObjectTemplate* Find(std::string_view key) const {
        for (const Entry& e : assetRegistry)
            if (e.first == key) return e.second.Get();
        return nullptr;
    }
    std::string _packageKind;
    std::string _makerKind;
};

void LogDuplicateRecordKey(std::string_view recordName, const std::string& key, const platform::GameObjectTemplate& asset);

template <typename W, typename T>
void BaseAssetRecord<W, T>::LogDuplicate(const std::string& key, const platform::GameObjectTemplate& asset) const {
    LogDuplicateRecordKey(Name(), key, asset);
}

}  // namespace Brackenfold::Skein
