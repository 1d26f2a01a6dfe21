/*
 * Flips the side of text aligned against the reading direction. UpdateAlignment reads the
 * element's alignment, MirroredAlignment works out the new one after IsOppositeDirection has
 * tested it, and the element is written only if the value changed. Once mirrored, an alignment no
 * longer counts as opposite, so repeating the call for the same direction changes nothing.
 */
#include "shell/localization/TextAlignmentMirror.h"

namespace Lexmere {

using platform::TextAlignment;

bool IsAlignmentLeft(TextAlignment a) {
    return a == TextAlignment::UpperLeft || a == TextAlignment::MiddleLeft || a == TextAlignment::LowerLeft;
}

bool IsAlignmentRight(TextAlignment a) {
    return a == TextAlignment::UpperRight || a == TextAlignment::MiddleRight || a == TextAlignment::LowerRight;
}

bool IsOppositeDirection(TextAlignment a, LanguageDirection direction) {
    // A direction other than RightToLeft is handled as left-to-right: UpperLeft is opposite for
    // RightToLeft, UpperRight for the rest.
    return direction == LanguageDirection::RightToLeft ? IsAlignmentLeft(a) : IsAlignmentRight(a);
}

TextAlignment MirroredAlignment(TextAlignment a, LanguageDirection direction) {
    if (!IsOppositeDirection(a, direction)) return a;
    switch (a) {
        case TextAlignment::UpperLeft: return TextAlignment::UpperRight;
        case TextAlignment::UpperRight: return TextAlignment::UpperLeft;
        case TextAlignment::MiddleLeft: return TextAlignment::MiddleRight;
        case TextAlignment::MiddleRight: return TextAlignment::MiddleLeft;
        case TextAlignment::LowerLeft: return TextAlignment::LowerRight;
        case TextAlignment::LowerRight: return TextAlignment::LowerLeft;
        default: return a;
    }
}

void UpdateAlignment(platform::TextGraphic& element, LanguageDirection direction) {
    TextAlignment mirrored = MirroredAlignment(element.alignment(), direction);
    if (mirrored != element.alignment()) element.SetAlignment(mirrored);
}

}  // namespace Lexmere
