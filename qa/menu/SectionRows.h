#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace VuvodFramework::Cheats::SectionRows {

// The text of a child of a row or button by position (a button's label is its first child); null when
// there is none.
platform::TextGraphic* Label(platform::GameObject* object, size_t childIndex);
// Hides and destroys the rows at once (their destruction ends the frame), so none is seen or tapped again.
void Clear(std::vector<platform::Ref<platform::GameObject>>& rows);
void SetShown(platform::GameObject* object, bool shown);

}  // namespace VuvodFramework::Cheats::SectionRows
