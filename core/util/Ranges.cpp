/*
 * Draws random values; the type of the bounds selects the Range overload, and with it whether end
 * can come up.
 */
#include "core/util/Ranges.h"

#include "platform/system/Random.h"

namespace ZQV_Framework {

float FloatRange::GetRandomValue() const { return platform::Random::Range(start, end); }

int32_t IntRange::GetRandomValue() const { return platform::Random::Range(start, end); }

}  // namespace ZQV_Framework
