/*
 * Builds the inputs a test hands to the manager, as JSON text and PNG bytes, and puts them where
 * the manager looks for them. App records go into a configuration, which is then either served as
 * a reply or stored in the preferences as if fetched earlier, and pictures are written into the
 * media folder. Stored data must be in place before a manager wakes, since it reads the stored
 * copy then.
 */
#pragma once
// Test helpers: cross-promotion configurations as the service sends them, and small pictures.
#include <string>
#include <vector>

#include "platform/device/PersistentData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/render2d/Color.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/DeviceClock.h"
#include "services/crosspromo/CrossPromoManager.h"

namespace BrackenfoldCrossPromo::testing {

inline std::string Png(int width = 4, int height = 4) {
    platform::Texture2D* texture = platform::Texture2D::Create(width, height, platform::TextureFormat::ARGB32, false);
    texture->SetPixel(0, 0, platform::Color(1, 0, 0, 1));
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    platform::Object::DestroyImmediate(texture);
    return std::string(png.begin(), png.end());
}

// One promoted app's JSON record with one enabled picture of each listed size text.
inline std::string App(const std::string& id, int weight, const std::vector<std::pair<std::string, std::string>>& media,
                       const std::string& extra = "") {
    // Ids, file names and sizes are pasted in unescaped, so a caller that wants a special
    // character passes its JSON escape. `extra` follows the media array directly and must start
    // with a comma.
    std::string list;
    for (const auto& [file, size] : media)
        list += std::string(list.empty() ? "" : ",") + R"({"filename":")" + file + R"(","imageSize":")" + size + R"(","enabled":true})";
    return R"({"id":")" + id + R"(","name":")" + id + R"( Name","googleId":"com.maker.)" + id + R"(","weight":)" + std::to_string(weight) +
           R"(,"media":[)" + list + "]" + extra + "}";
}

inline std::string Config(const std::string& cdnUrl, const std::vector<std::string>& apps, int spacing = 0) {
    std::string list;
    for (const auto& a : apps) list += (list.empty() ? "" : ",") + a;
    return R"({"data":{"application":{"id":"nh","name":"Nookhaven","googleId":"com.fennmoor.nookhaven","spacingLength":)" +
           std::to_string(spacing) + R"(,"crossSale":[)" + list + R"(]},"cdnUrl":")" + cdnUrl + R"("}})";
}

// Stores `config` as fetched `ageSeconds` ago for an adult.
inline void StoreConfig(const std::string& config, int64_t ageSeconds = 0) {
    const auto now = static_cast<int64_t>(platform::DeviceClock::UtcNow().ToUnixSeconds());
    platform::Preferences::SetString(CrossPromoManager::ConfigDataKey, config);
    // The stamp is Unix seconds written as text, taken from the device clock that tests can set. A
    // negative `ageSeconds` gives a stamp in the future.
    platform::Preferences::SetString(CrossPromoManager::ConfigTimeStampKey, std::to_string(now - ageSeconds));
    platform::Preferences::SetString(CrossPromoManager::ConfigAgeGroupKey, "Adult");
}

// Puts a picture where a download would have written it.
inline void StorePicture(const std::string& appId, const std::string& file, const std::string& bytes = Png()) {
    // Writes the path as given, without the plain-name check that the manager applies.
    platform::device::PersistentData::WriteBytes(CrossPromoManager::MediaFolder() + "/" + appId + "/" + file,
                                                 std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace BrackenfoldCrossPromo::testing
