/*
 * Turns numbers and time spans into short display texts, and offers interpolation, clamping,
 * tolerance comparison and module lookup. The functions keep no state between calls, and the time
 * texts are built by TimeManager.
 */
#include "shell/view/Extensions.h"

#include <cmath>

#include "core/time/TimeSpanText.h"
#include "platform/system/NumberFormat.h"

namespace {
// A whole number shows as its digits and the suffix, as the format would show it, without formatting it
// (counters and prices are shown every time they change).
std::string Shown(double number, const char* suffix, std::string_view format) {
    // The limit keeps the cast well inside the range of long long. NaN fails the first test,
    // infinity the second and negative zero the third, so these go through ToString.
    if (number == std::floor(number) && std::fabs(number) < 1e15 && !(number == 0 && std::signbit(number)))
        return std::to_string(static_cast<long long>(number)) + suffix;
    return platform::ToString(number, format);
}
}  // namespace

std::string Extensions::DisplayNumber(double number) {
    // The unit is chosen from the value before rounding: 999999 is below 1e6, so it becomes
    // 999.999 and shows as 1000k.
    if (number >= 1e9) return Shown(number / 1e9, "B", "0.##B");
    if (number >= 1e6) return Shown(number / 1e6, "M", "0.##M");
    if (number >= 1e4) return Shown(number / 1e3, "k", "0.##k");
    return Shown(number, "", "0.##");
}

std::string Extensions::DisplayTime(platform::TimeSpan timeSpan, std::string_view days, std::string_view hours,
                                    std::string_view minutes, std::string_view seconds) {
    return Brackenfold::TimeManager::TimeSpanText(timeSpan, days, hours, minutes, seconds);
}

std::string Extensions::DisplayTimeStandard(platform::TimeSpan timeSpan) { return Brackenfold::TimeManager::TimeSpanTextStandard(timeSpan); }

double Extensions::Lerp(double a, double b, float t) {
    // Clamping prevents extrapolation: from 10 to 20, a t of 2 gives 20, not 30.
    t = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    return a + (b - a) * t;
}

double Extensions::Clamp(double value, double min, double max) {
    // The lower bound is tested first, so a value below it gives min even when min exceeds max.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

bool Extensions::IsApproximatedTo(platform::Vector3 origin, platform::Vector3 target, float tolerance) {
    return std::fabs(origin.x - target.x) < tolerance && std::fabs(origin.y - target.y) < tolerance &&
           std::fabs(origin.z - target.z) < tolerance;
}

bool Extensions::IsApproximatedTo(platform::Vector2 origin, platform::Vector2 target, float tolerance) {
    return std::fabs(origin.x - target.x) < tolerance && std::fabs(origin.y - target.y) < tolerance;
}

Assembly* AppDomainExtensions::GetAssemblyByName(const AppDomain& domain, std::string_view assemblyName) {
    // The result is borrowed from the smart pointer in the domain's list; callers must not delete
    // it.
    for (const auto& assembly : domain.GetAssemblies())
        if (assembly->GetName() == assemblyName) return assembly.get();
    return nullptr;
}
