/*
 * Provides the nlohmann::json conversions for the engine's colour, vector and quaternion records.
 * A macro specializes adl_serializer for each type and passes its list of key and member-pointer
 * pairs to two shared templates, one that writes and one that reads. Only the library's forward
 * declarations are included, so code that performs a conversion needs the full json header as
 * well.
 */
#pragma once
// The JSON form of the engine's value records in saved variables: an object of their float fields
// ({"r","g","b","a"} for a colour, {"x","y"[,"z"[,"w"]]} for vectors and rotations).
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <utility>

#include "platform/render2d/Color.h"
#include "platform/render2d/Quaternion.h"
#include "platform/render2d/Vector.h"

namespace Brackenfold::VuvodFramework::detail {

// A float as the double whose shortest text is the float's own ("0.1", not "0.10000000149011612").
double FloatForJson(float value);

template <typename J, typename V>
void WriteFloatFields(J& j, const V& value, std::initializer_list<std::pair<const char*, float V::*>> fields) {
    // Replaces whatever j held, so no earlier keys remain beside the new ones.
    j = J::object();
    for (auto& [name, member] : fields) j[name] = FloatForJson(value.*member);
}

template <typename J, typename V>
void ReadFloatFields(const J& j, V& value, std::initializer_list<std::pair<const char*, float V::*>> fields) {
    // A key that is missing or not a number leaves its member as it was: reading {"x": 2} into (5,
    // 6) gives (2, 6). If j is not an object, find returns end() and nothing changes.
    for (auto& [name, member] : fields)
        if (auto it = j.find(name); it != j.end() && it->is_number()) {
            // A number beyond float's range saturates: converting it as it is would be undefined.
            constexpr double kMax = std::numeric_limits<float>::max();
            // The clamp runs on the double, before narrowing: 1e39 becomes about 3.4028e38, and
            // -1e39 its negative.
            value.*member = static_cast<float>(std::clamp(it->template get<double>(), -kMax, kMax));
        }
}

}  // namespace Brackenfold::VuvodFramework::detail

// Has to be used at global scope, since it specializes a template by its qualified name. The
// commas inside the braced pairs split them into several macro arguments, but __VA_ARGS__ puts
// them back together unchanged.
#define NH_SAVE_FLOAT_RECORD(Type, ...)                                                              \
    template <>                                                                                      \
    struct nlohmann::adl_serializer<Type> {                                                          \
        template <typename J>                                                                        \
        static void to_json(J& j, const Type& v) {                                                   \
            ::Brackenfold::VuvodFramework::detail::WriteFloatFields<J, Type>(j, v, {__VA_ARGS__});   \
        }                                                                                            \
        template <typename J>                                                                        \
        static void from_json(const J& j, Type& v) {                                                 \
            ::Brackenfold::VuvodFramework::detail::ReadFloatFields<J, Type>(j, v, {__VA_ARGS__});    \
        }                                                                                            \
    };

// The keys are part of the stored format: if "r" were renamed, the red of colours already saved
// would be skipped on reading. A member left out of its list is neither written nor read.
NH_SAVE_FLOAT_RECORD(platform::Color, {"r", &platform::Color::r}, {"g", &platform::Color::g}, {"b", &platform::Color::b},
                     {"a", &platform::Color::a})
NH_SAVE_FLOAT_RECORD(platform::Vector2, {"x", &platform::Vector2::x}, {"y", &platform::Vector2::y})
NH_SAVE_FLOAT_RECORD(platform::Vector3, {"x", &platform::Vector3::x}, {"y", &platform::Vector3::y}, {"z", &platform::Vector3::z})
NH_SAVE_FLOAT_RECORD(platform::Vector4, {"x", &platform::Vector4::x}, {"y", &platform::Vector4::y}, {"z", &platform::Vector4::z},
                     {"w", &platform::Vector4::w})
NH_SAVE_FLOAT_RECORD(platform::Quaternion, {"x", &platform::Quaternion::x}, {"y", &platform::Quaternion::y},
                     {"z", &platform::Quaternion::z}, {"w", &platform::Quaternion::w})

#undef NH_SAVE_FLOAT_RECORD
