#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Asset.h"

namespace BrackenfoldCrossPromo {

// One picture of a promoted app.
struct CrossPromoMedia {
    enum class ImageSize { InterstitialLandscape = 0, InterstitialPortrait = 1, InlineRectangle = 2, Rectangle = 3, Banner = 4, LargeBanner = 5, Icon = 6 };
    // The size text the service uses ("ICON_128x128"); empty for a value outside the enumeration.
    static std::string ImageSizeString(ImageSize size);
    // The member's name ("InterstitialLandscape").
    static std::string ImageSizeName(ImageSize size);

    std::string filename;
    std::string imageSize;
    bool enabled = false;
};

// One app the service may promote.
struct CrossPromoPromotedApplication {
    std::string id;
    std::string name;
    std::string appleId;
    std::string googleId;
    std::vector<CrossPromoMedia> media;
    int weight = 0;
    std::string impressionUrl;
    std::string clickUrl;

    // `clickUrl` when set, else the store's web page of the app (the store host setting, path
    // "/store/apps/details", "id" = googleId); empty when the store host setting is refused.
    std::string GetStoreURL() const;
};

// This app's settings as the service knows them.
struct CrossPromoCurrentApplication {
    std::string id, name, appleId, googleId;
    int spacingLength = 0;
    std::vector<CrossPromoPromotedApplication> crossSale;
};

struct CrossPromoConfig {
    std::optional<CrossPromoCurrentApplication> application;  // none when the reply holds none (or null)
    std::string cdnUrl;
};

// The service's reply.
struct CrossPromoData {
    CrossPromoConfig data;
    // The reply read by member name; a missing or mistyped member keeps its empty default. None when the
    // text is not a JSON object (`error` says why).
    static std::optional<CrossPromoData> Parse(std::string_view text, std::string& error);
    // What the game reads of a reply, as a reply of the same form (Parse gives the same data back).
    std::string ToJson() const;
};

// This app's store ids, at resource path "CrossPromo/CrossPromoID"; `googleId` names it to the service.
class CrossPromoID : public platform::Asset {
public:
    static constexpr const char* ResourcePath = "CrossPromo/CrossPromoID";
    std::string appleId;
    std::string googleId;
    void Read(const platform::AssetReader& reader) override;
};

}  // namespace BrackenfoldCrossPromo

namespace CrossPromo {

// The pair prepared for each placement.
class CrossPromoNextAdSetup {
public:
    using ImageSize = BrackenfoldCrossPromo::CrossPromoMedia::ImageSize;
    using Pair = std::pair<BrackenfoldCrossPromo::CrossPromoPromotedApplication, BrackenfoldCrossPromo::CrossPromoMedia>;
    bool HasNextAdInfo(ImageSize size) const { return _pairs.count(size) != 0; }
    const Pair& GetNextAdInfo(ImageSize size) const { return _pairs.at(size); }
    void SetAdInfoForPlacements(ImageSize size, BrackenfoldCrossPromo::CrossPromoPromotedApplication app, BrackenfoldCrossPromo::CrossPromoMedia media) {
        _pairs[size] = Pair(std::move(app), std::move(media));
    }
    void SetEmptyAdInfoForPlacements(ImageSize size) { _pairs.erase(size); }

private:
    std::map<ImageSize, Pair> _pairs;
};

}  // namespace CrossPromo
