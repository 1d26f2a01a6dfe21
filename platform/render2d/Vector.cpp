/*
 * Formats vectors as text in parentheses: two decimals for the float ones, plain integers for
 * Vector3Int.
 */
#include "platform/render2d/Vector.h"

#include "platform/system/Format.h"

namespace platform {
std::string Vector2::ToString() const { return Format("({0:F2}, {1:F2})", x, y); }
std::string Vector3::ToString() const { return Format("({0:F2}, {1:F2}, {2:F2})", x, y, z); }
std::string Vector3Int::ToString() const { return Format("({0}, {1}, {2})", x, y, z); }
}  // namespace platform
