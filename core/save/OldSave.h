#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"

namespace Brackenfold::VuvodFramework {

// The legacy save layout, shared by the legacy document (stored preference "Collection") and the mapping
// asset "SaveManager/Collections": collection names with parallel lists of variable names and entries.
// In the document an entry's defaultData is the player's value text; in the asset its idData is the GUID
// text of the current variable the name pair maps to.
class OldSave : public platform::Asset {
public:
    struct MValue2 {
        int32_t Type = 0;
        std::string defaultData;
        std::string idData;
    };
    struct Collection {
        std::vector<std::string> m_keys;
        std::vector<MValue2> m_values;
    };
    struct MValue {
        OldSave::Collection Collection;
    };
    struct Database {
        std::vector<std::string> m_keys;
        std::vector<MValue> m_values;
    };

    Database DataBase;

    void Read(const platform::AssetReader& reader) override;
    // The document's JSON text, members in declaration order.
    std::string ToJson() const;
};

struct OldSaveParser {
    // Copies the values of a legacy document that the asset maps to defined variables into the store (as
    // raw texts: no change event; the changed flag and the debounce timer follow). A value that does not
    // read as its variable's type is logged and skipped. False, logged, when the text is not a legacy
    // document.
    static bool OnParse(std::string_view json, const OldSave& oldSaveCollection);
};

}  // namespace Brackenfold::VuvodFramework
