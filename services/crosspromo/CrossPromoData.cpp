/*
 * Turns the service's JSON reply into plain structs and back, and derives size texts and store
 * addresses from them. Parse walks from data to application, crossSale and media through the small
 * readers Text, Int and Each, which turn a missing or mistyped member into an empty value, so a
 * partial reply still gives a usable result. ToJson writes the same member names, so its text can
 * be stored and parsed again later.
 */
#include "services/crosspromo/CrossPromoData.h"

#include <array>

#include "platform/engine/AssetReader.h"
#include "platform/net/Url.h"
#include "platform/system/JsonGlue.h"
#include "services/web/WebServices.h"

namespace BrackenfoldCrossPromo {

namespace {
// Indexed by the enumerator's numeric value, as is kSizeNames below, so both must keep the order
// of ImageSize: Icon is 6 and picks the seventh entry. A new enumerator needs an entry in both.
constexpr std::array<const char*, 7> kSizeTexts{"INTERSTITIAL_LANDSCAPE_2048x1536", "INTERSTITIAL_PORTRAIT_1536x2048",
                                                "INLINE_RECTANGLE_600x500", "RECTANGLE_800x800", "BANNER_640x100",
                                                "LARGE_BANNER_640x200", "ICON_128x128"};
constexpr std::array<const char*, 7> kSizeNames{"InterstitialLandscape", "InterstitialPortrait", "InlineRectangle", "Rectangle",
                                                "Banner", "LargeBanner", "Icon"};

using platform::Json;

std::string Text(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A floating-point number such as 2.0 is not an integer to the parser and gives 0. The value is
// read as 64 bits and then clamped: 5000000000 becomes 2147483647 instead of wrapping.
int Int(const Json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<int64_t>();
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int>(v);
}

// The objects of an array member; others are left out.
template <typename F>
void Each(const Json& o, const char* key, F f) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return;
    for (const Json& e : *it)
        if (e.is_object()) f(e);
}
}  // namespace

std::string CrossPromoMedia::ImageSizeString(ImageSize size) {
    // A negative value turns into a very large size_t, so the one comparison below catches both
    // ends of the range.
    const auto i = static_cast<size_t>(size);
    return i < kSizeTexts.size() ? kSizeTexts[i] : "";
}

std::string CrossPromoMedia::ImageSizeName(ImageSize size) {
    const auto i = static_cast<size_t>(size);
    // A value outside the table is printed as its number, 9 as "9", so a log line still identifies
    // it.
    return i < kSizeNames.size() ? kSizeNames[i] : std::to_string(static_cast<int>(size));
}

std::string CrossPromoPromotedApplication::GetStoreURL() const {
    if (!clickUrl.empty()) return clickUrl;
    auto base = Brackenfold::Http::WebServices::Endpoint("storeHost", "/store/apps/details");
    if (!base) return "";
    return *base + "?" + platform::net::Url::Query({{"id", googleId}});
}

std::optional<CrossPromoData> CrossPromoData::Parse(std::string_view text, std::string& error) {
    auto json = platform::TryParseJson(text, &error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the reply is not a JSON object";
        return std::nullopt;
    }
    CrossPromoData result;
    const auto data = json->find("data");
    // From here on a gap is no error: without an application the caller gets a result whose
    // application is empty. cdnUrl is read first and survives that case.
    if (data == json->end() || !data->is_object()) return result;
    result.data.cdnUrl = Text(*data, "cdnUrl");
    const auto app = data->find("application");
    if (app == data->end() || !app->is_object()) return result;
    CrossPromoCurrentApplication current;
    current.id = Text(*app, "id");
    current.name = Text(*app, "name");
    current.appleId = Text(*app, "appleId");
    current.googleId = Text(*app, "googleId");
    current.spacingLength = Int(*app, "spacingLength");
    Each(*app, "crossSale", [&](const Json& a) {
        CrossPromoPromotedApplication promoted;
        promoted.id = Text(a, "id");
        promoted.name = Text(a, "name");
        promoted.appleId = Text(a, "appleId");
        promoted.googleId = Text(a, "googleId");
        promoted.weight = Int(a, "weight");
        promoted.impressionUrl = Text(a, "impressionUrl");
        promoted.clickUrl = Text(a, "clickUrl");
        Each(a, "media", [&](const Json& m) {
            CrossPromoMedia media;
            media.filename = Text(m, "filename");
            media.imageSize = Text(m, "imageSize");
            const auto enabled = m.find("enabled");
            // A picture is off unless the reply says true as a boolean; a missing member, the text
            // "true" or the number 1 leaves it off.
            media.enabled = enabled != m.end() && enabled->is_boolean() && enabled->get<bool>();
            promoted.media.push_back(std::move(media));
        });
        current.crossSale.push_back(std::move(promoted));
    });
    result.data.application = std::move(current);
    return result;
}

std::string CrossPromoData::ToJson() const {
    // Stays null when there is no application; Parse takes null as "none", which keeps the round
    // trip exact.
    Json application = nullptr;
    if (const auto& app = data.application) {
        Json crossSale = Json::array();
        for (const auto& a : app->crossSale) {
            Json media = Json::array();
            for (const auto& m : a.media) media.push_back({{"filename", m.filename}, {"imageSize", m.imageSize}, {"enabled", m.enabled}});
            crossSale.push_back({{"id", a.id}, {"name", a.name}, {"appleId", a.appleId}, {"googleId", a.googleId}, {"weight", a.weight},
                                 {"impressionUrl", a.impressionUrl}, {"clickUrl", a.clickUrl}, {"media", std::move(media)}});
        }
        application = {{"id", app->id}, {"name", app->name}, {"appleId", app->appleId}, {"googleId", app->googleId},
                       {"spacingLength", app->spacingLength}, {"crossSale", std::move(crossSale)}};
    }
    const Json root = {{"data", {{"application", std::move(application)}, {"cdnUrl", data.cdnUrl}}}};
    // Written compactly. Bytes that are not valid UTF-8 are replaced, where the library's default
    // handler would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void CrossPromoID::Read(const platform::AssetReader& reader) {
    reader.Read("appleId", appleId);
    reader.Read("googleId", googleId);
}

NH_REGISTER_ASSET_AS(CrossPromoID, "CrossPromoID");

}  // namespace BrackenfoldCrossPromo
