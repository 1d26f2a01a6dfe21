/*
 * Moves a player's save from the old layout into the current variable store, and can put the old
 * save back. The same reader fills a database from the mapping asset and from the player's stored
 * text, so both have one shape: names and values in parallel lists, paired by index. The parser
 * walks the player's names, finds each pair in the mapping, takes the GUID found there and hands
 * the raw text to the store. The manager's step around it runs in a fixed order: parse, serialize,
 * back up, delete the old key, save.
 */
#include "core/save/OldSave.h"

#include "core/save/SaveManager.h"
#include <optional>

#include "platform/engine/AssetReader.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"

namespace Brackenfold::VuvodFramework {

using platform::Json;
using platform::Log;
using platform::OrderedJson;
using platform::Preferences;

namespace {

// Keys keep their places: one that is not a text reads as "".
std::vector<std::string> ReadKeys(const platform::AssetReader& object) {
    // Names are paired with values by index, so an unreadable name must still take up its slot.
    // With "A", null, "C", dropping the null would give the second value to "C".
    std::vector<std::optional<std::string>> read;
    object.Read("m_keys", read);
    std::vector<std::string> keys;
    for (auto& k : read) keys.push_back(k.value_or(std::string()));
    return keys;
}

// The legacy database, from the mapping asset or from the player's legacy save.
OldSave::Database ReadDatabase(const platform::AssetReader& root) {
    OldSave::Database db;
    root.ReadRecord("DataBase", [&db](const platform::AssetReader& base) {
        db.m_keys = ReadKeys(base);
        base.ForEachRecord("m_values", [&db](const platform::AssetReader& mv) {
            OldSave::MValue out;
            // An element that is not a record skips the reading but is still pushed below as an
            // empty collection, which keeps later elements level with their names.
            if (mv.IsRecord())
                mv.ReadRecord("Collection", [&out](const platform::AssetReader& col) {
                    out.Collection.m_keys = ReadKeys(col);
                    col.ForEachRecord("m_values", [&out](const platform::AssetReader& e) {
                        OldSave::MValue2 v;
                        // As with collections, a malformed entry is kept with its defaults (Type
                        // 0, empty texts) so that the ones after it do not shift.
                        if (e.IsRecord()) {
                            e.Read("Type", v.Type);
                            e.Read("defaultData", v.defaultData);
                            e.Read("idData", v.idData);
                        }
                        out.Collection.m_values.push_back(std::move(v));
                    });
                });
            db.m_values.push_back(std::move(out));
        });
    });
    return db;
}

// The comparison is exact, letter case included, and the first match wins, so a later duplicate
// name in the mapping is not reached. Gives -1 when nothing matches.
int IndexOf(const std::vector<std::string>& keys, std::string_view key) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return -1;
}

std::string TextSummary(std::string_view text) { return std::to_string(text.size()) + " characters"; }

void LogUnmapped(const char* what, const std::string& collection, const std::string& variable) {
    Log::Info(std::string(what) + "\"" + collection + ":" + variable + "\" don't exist in NewCollection File (Or not parse Guid assigned)");
}

}  // namespace

void OldSave::Read(const platform::AssetReader& reader) { DataBase = ReadDatabase(reader); }

// Builds the tree from the inside out with ordered objects, so members stay in the order given
// here. The dump is compact, and bytes that are not valid UTF-8 are replaced, where the library's
// default handling would throw.
std::string OldSave::ToJson() const {
    OrderedJson collections = OrderedJson::array();
    for (const MValue& mv : DataBase.m_values) {
        OrderedJson entries = OrderedJson::array();
        for (const MValue2& e : mv.Collection.m_values)
            entries.push_back(OrderedJson{{"Type", e.Type}, {"defaultData", e.defaultData}, {"idData", e.idData}});
        collections.push_back(OrderedJson{{"Collection", OrderedJson{{"m_keys", mv.Collection.m_keys}, {"m_values", entries}}}});
    }
    OrderedJson root{{"DataBase", OrderedJson{{"m_keys", DataBase.m_keys}, {"m_values", collections}}}};
    return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// True means that the text was a JSON object, not that each value, or even one, was moved. The
// caller deletes the old key on true, so values skipped here survive only in the backup.
bool OldSaveParser::OnParse(std::string_view json, const OldSave& oldSaveCollection) {
    std::string error;
    auto root = platform::TryParseJson(json, &error);
    // Text such as [1,2] parses but is refused here too. A filled root therefore tells the message
    // below that the form was wrong, while an empty one means that the parser's own error applies.
    if (!root || !root->is_object()) {
        Log::Error("[SaveManager] The legacy save \"Collection\" could not be read (" +
                   (root ? std::string("it is not a JSON object") : error) + "); it was left in place.");
        return false;
    }
    OldSave document;
    // The player's text is read as it comes: what it lacks or holds in another form reads as empty, and its
    // member names match ignoring letter case, as older versions read it.
    document.DataBase = ReadDatabase(platform::AssetReader(*root, nullptr).Quietly().AnyCase());
    // The player's whole save is not logged: its size and shape tell what was read.
    Log::Info("JSON: " + TextSummary(json));
    // Counts the names as read, before lists are cut to equal length and before the mapping is
    // consulted, so unmapped collections are included.
    Log::Info("Save: " + std::to_string(document.DataBase.m_keys.size()) + " collections");

    const OldSave::Database& map = oldSaveCollection.DataBase;
    SaveController* store = SaveManager::SaveScritableFile();
    // The two lists come from the player's text and may differ in length. With three names and two
    // values, two pairs are walked and the third name is ignored.
    const size_t collections = std::min(document.DataBase.m_keys.size(), document.DataBase.m_values.size());
    for (size_t c = 0; c < collections; ++c) {
        const std::string& collectionName = document.DataBase.m_keys[c];
        const OldSave::Collection& legacy = document.DataBase.m_values[c].Collection;
        const size_t variables = std::min(legacy.m_keys.size(), legacy.m_values.size());
        // Looked up once for the collection but tested inside the loop, so that each variable of
        // an unmapped collection gets its own log line.
        const int mapped = IndexOf(map.m_keys, collectionName);
        for (size_t v = 0; v < variables; ++v) {
            const std::string& variableName = legacy.m_keys[v];
            // A name may be found beyond the end of the asset's value list, so the index is
            // checked against that list as well.
            if (mapped < 0 || static_cast<size_t>(mapped) >= map.m_values.size()) {
                LogUnmapped("The Collection ", collectionName, variableName);
                continue;
            }
            const OldSave::Collection& target = map.m_values[static_cast<size_t>(mapped)].Collection;
            // The match is by name, so positions may differ: the target is read at entry, while
            // the player's text is read at v.
            const int entry = IndexOf(target.m_keys, variableName);
            if (entry < 0 || static_cast<size_t>(entry) >= target.m_values.size()) {
                LogUnmapped("The Variable ", collectionName, variableName);
                continue;
            }
            // The GUID comes from the mapping asset, not from the player's entry. One that does
            // not parse or is not defined is skipped without a log line, and the existence check
            // comes before the variable is fetched and dereferenced.
            auto id = platform::Guid::TryParse(target.m_values[static_cast<size_t>(entry)].idData);
            if (!id || !SaveManager::ExistPersistentVariable(*id)) continue;
            const std::string& text = legacy.m_values[v].defaultData;
            VariableBase* variable = SaveManager::GetPersistentVariableBase(*id);
            // The text is tested against the tag the variable has now; the Type stored in the old
            // entry plays no part.
            if (!PersistentTypeData::TextFitsTag(text, variable->IdType())) {
                Log::Warning("[SaveManager] The legacy value \"" + text + "\" of \"" + collectionName + ":" + variableName +
                             "\" does not read as " + PersistentTypeData::Name(variable->IdType()) + "; it was not migrated.");
                continue;
            }
            store->SetVariableValue(*id, text);
        }
    }
    return true;
}

// ---- the migration step of every load ----

bool SaveManager::CheckCollection() {
    Initialize();
    // The key itself is the marker for pending work: a finished migration deletes it, so no
    // separate flag is kept.
    return Preferences::HasKey(OldSaveKey);
}

// Each early return comes before the first write, so a missing asset, an asset of another type or
// unreadable text leaves the old key as it was.
void SaveManager::OldSave() {
    if (!CheckCollection()) return;
    Log::Info("Exist");
    platform::Asset* loaded = platform::Resources::Load(OldDefinitionsPath);
    Log::Info("Scriptble: " + (loaded ? loaded->Name() : std::string()));
    // The qualified name is needed because plain OldSave means this method here. Casting a null
    // pointer gives null, so a missing asset and one of the wrong type end at the same test.
    auto* mapping = dynamic_cast<VuvodFramework::OldSave*>(loaded);
    if (!mapping) return;  // the legacy save stays and is tried again at the next load
    const std::string text = Preferences::GetString(OldSaveKey);
    if (!OldSaveParser::OnParse(text, *mapping)) return;
    Log::Info("Reading");
    // The migrated values go into "CollectionN" before the legacy key is removed, and both reach the file in
    // one write: a kill at any moment keeps either the legacy save or the migrated one.
    Serialize();
    Preferences::SetString(OldSaveBackupKey, text);
    Log::Info("Set : " + TextSummary(text));
    Preferences::DeleteKey(OldSaveKey);
    Log::Info("Delete");
    Preferences::Save();
}

// Only moves the text back under the old key; the values change at the next load, where the
// migration overwrites whatever was set since.
void SaveManager::RestoreOldSave() {
    Initialize();
    if (!Preferences::HasKey(OldSaveBackupKey)) {
        Log::Warning("[SaveManager] There is no migrated legacy save to put back.");
        return;
    }
    // The copy is made before the backup is deleted, and one save follows both steps.
    Preferences::SetString(OldSaveKey, Preferences::GetString(OldSaveBackupKey));
    Preferences::DeleteKey(OldSaveBackupKey);
    Preferences::Save();
}

NH_REGISTER_ASSET(OldSave);

}  // namespace Brackenfold::VuvodFramework
