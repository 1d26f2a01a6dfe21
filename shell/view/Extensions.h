#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/MethodTable.h"
#include "platform/render2d/Vector.h"
#include "platform/system/Random.h"
#include "platform/system/TimeSpan.h"

// Number and time texts the screens show to the player, and small math helpers.
class Extensions {
public:
    // A short counter text: from 1e9 the value in billions ("0.##B"), from 1e6 in millions ("0.##M"), from
    // 1e4 in thousands ("0.##k"), else the value itself ("0.##"). At most two decimals, half away from zero,
    // no group separators; negative numbers always take the last form (-20000 shows as -20000).
    static std::string DisplayNumber(double number);
    // The span in its two largest units: days and hours, hours and minutes, or minutes and seconds, each
    // number at least two digits and followed by its unit word ("{0:00}{1}:{2:00}{3}"). The fraction of a
    // second is dropped; a negative span shows its negative components ("00min:-05sec").
    static std::string DisplayTime(platform::TimeSpan timeSpan, std::string_view days, std::string_view hours,
                                   std::string_view minutes, std::string_view seconds);
    // DisplayTime with the unit words "d", "hr", "min" and "sec": 01d:05hr, 02hr:00min, 00min:59sec.
    static std::string DisplayTimeStandard(platform::TimeSpan timeSpan);

    // a + (b - a) * t, with t clamped to [0, 1] first.
    static double Lerp(double a, double b, float t);
    static double Clamp(double value, double min, double max);
    // True when every coordinate differs by strictly less than the tolerance (never for a tolerance of 0).
    static bool IsApproximatedTo(platform::Vector3 origin, platform::Vector3 target, float tolerance);
    static bool IsApproximatedTo(platform::Vector2 origin, platform::Vector2 target, float tolerance);
    // Its argument, unchanged: callers test the result against none.
    template <typename T>
    static T NullCheck(T obj) {
        return obj;
    }
};

// In-place helpers over any indexable list (a vector, an array).
class ListExtensionMethods {
public:
    // Fisher-Yates from the end with a fresh generator (entropy-seeded unless the run fixed its seeds).
    template <typename List>
    static void Shuffle(List& list) {
        Shuffle(list, 0);
    }
    // The same, leaving the first `keep` elements where they are.
    template <typename List>
    static void Shuffle(List& list, int keep) {
        if (keep < 0) keep = 0;  // a negative keep would draw indexes before the list
        auto n = static_cast<long long>(std::size(list));
        if (n <= static_cast<long long>(keep) + 1) return;
        std::mt19937 random(platform::Random::NewGeneratorSeed());
        while (n > static_cast<long long>(keep) + 1) {
            long long k = std::uniform_int_distribution<long long>(keep, n - 1)(random);
            --n;
            Swap(list, static_cast<std::size_t>(k), static_cast<std::size_t>(n));
        }
    }
    template <typename List>
    static void Swap(List& list, std::size_t itemA, std::size_t itemB) {
        using std::swap;
        swap(list[itemA], list[itemB]);
    }
};

using platform::AppDomain;
using platform::Assembly;

class AppDomainExtensions {
public:
    // The first loaded module whose name equals `assemblyName` exactly, or null.
    static Assembly* GetAssemblyByName(const AppDomain& domain, std::string_view assemblyName);
};
