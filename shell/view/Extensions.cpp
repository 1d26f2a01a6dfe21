#include "shell/view/Extensions.h"

#include <cmath>

#include "core/time/TimeSpanText.h"
#include "platform/system/NumberFormat.h"

std::string Extensions::DisplayNumber(double number) {
    if (number >= 1e9) return platform::ToString(number / 1e9, "0.##B");
    if (number >= 1e6) return platform::ToString(number / 1e6, "0.##M");
    if (number >= 1e4) return platform::ToString(number / 1e3, "0.##k");
    return platform::ToString(number, "0.##");
}

std::string Extensions::DisplayTime(platform::TimeSpan timeSpan, std::string_view days, std::string_view hours,
                                    std::string_view minutes, std::string_view seconds) {
    return Brackenfold::TimeManager::TimeSpanText(timeSpan, days, hours, minutes, seconds);
}

std::string Extensions::DisplayTimeStandard(platform::TimeSpan timeSpan) { return Brackenfold::TimeManager::TimeSpanTextStandard(timeSpan); }

double Extensions::Lerp(double a, double b, float t) {
    t = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    return a + (b - a) * t;
}

double Extensions::Clamp(double value, double min, double max) {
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
    for (const auto& assembly : domain.GetAssemblies())
        if (assembly->GetName() == assemblyName) return assembly.get();
    return nullptr;
}
