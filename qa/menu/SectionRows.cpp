/*
 * Small helpers for lists of generated rows, which accept null objects and skip rows that are
 * already gone.
 */
#include "qa/menu/SectionRows.h"

namespace VuvodFramework::Cheats::SectionRows {

platform::TextGraphic* Label(platform::GameObject* object, size_t childIndex) {
    if (!object) return nullptr;
    const auto& children = object->transform()->Children();
    // An index past the last child gives null, as does a child without a text.
    return childIndex < children.size() ? children[childIndex]->gameObject()->GetComponent<platform::TextGraphic>() : nullptr;
}

void Clear(std::vector<platform::Ref<platform::GameObject>>& rows) {
    for (auto& row : rows)
        if (row) {
            row->SetActive(false);
            platform::Object::Destroy(row.Get());
        }
    // Empties the caller's list too, so it keeps no references to dying rows.
    rows.clear();
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace VuvodFramework::Cheats::SectionRows
