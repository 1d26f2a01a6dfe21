/*
 * Fills the two asset types from a reader, matching each member to a stored entry by its quoted
 * name. Nested records are read through callbacks that write straight into the asset.
 */
#include "core/util/SheetToScript.h"

#include "platform/engine/AssetReader.h"

namespace VuvodFramework {

void SheetToScript::Read(const platform::AssetReader& r) {
    r.Read("sheetURL", sheetURL);
    r.ForEachRecord("sheets", [this](const platform::AssetReader& s) {
        // An element that is not a record adds no sheet, so the list can be shorter than the
        // stored one.
        if (!s.IsRecord()) return;
        sheet& entry = sheets.emplace_back();
        s.Read("name", entry.name);
        s.Read("gid", entry.gid);
        s.Read("enabled", entry.enabled);
        s.Read("guid", entry.guid);
    });
}

void arrayTest::Read(const platform::AssetReader& r) {
    r.Read("level", level);
    r.Read("gacha_Monedas_Min", gacha_Monedas_Min);
    r.Read("gacha_Monedas_Max", gacha_Monedas_Max);
    r.ReadRecord("dad", [this](const platform::AssetReader& d) {
        d.Read("innerList", dad.innerList);
        d.Read("rank", dad.rank);
        d.Read("rows", dad.rows);
        d.Read("columns", dad.columns);
    });
    // Keys and values that do not pair up throw here, and the loader refuses the asset.
    r.ReadRecord("test", [this](const platform::AssetReader& t) {
        // Both lists start empty and are filled before the dictionary is rebuilt, because the
        // rebuild pairs them by index.
        test.keys.clear();
        test.values.clear();
        t.Read("keys", test.keys);
        t.Read("values", test.values);
        test.OnAfterDeserialize();
    });
}

NH_REGISTER_ASSET(SheetToScript);
NH_REGISTER_ASSET(arrayTest);

}  // namespace VuvodFramework
