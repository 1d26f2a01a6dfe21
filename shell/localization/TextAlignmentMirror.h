#pragma once
#include "platform/ui/Text.h"
#include "shell/localization/LanguageDirection.h"

namespace Lexmere {

// Left or right alignments that run against the language's direction are mirrored within their row;
// centred and justified alignments are never touched.
bool IsAlignmentLeft(platform::TextAlignment alignment);
bool IsAlignmentRight(platform::TextAlignment alignment);
bool IsOppositeDirection(platform::TextAlignment alignment, LanguageDirection direction);
platform::TextAlignment MirroredAlignment(platform::TextAlignment alignment, LanguageDirection direction);
// Mirrors the element's alignment when it is opposite to the direction.
void UpdateAlignment(platform::TextGraphic& element, LanguageDirection direction);

}  // namespace Lexmere
