#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/net/TextureRequest.h"
#include "services/crosspromo/CrossPromoData.h"
#include "shell/startup/CrossPromotion.h"

namespace platform {
class CanvasScaler;
}

namespace BrackenfoldCrossPromo {

class CrossPromoItem;

// Promotes the maker's other apps inside this one. A single instance that survives scene loads. Once a
// run it takes this app's cross-promotion configuration from the stored copy while it is younger than
// `configCacheTime`, else from the configuration service (a raw GraphQL POST to the setting
// "crossPromoHost" of Settings/WebServices, path "/graphql"); then for each placement it draws a promoted
// app not installed on the device, by weight, and one of its pictures of the placement's size, downloads
// the picture once into "crosspromo/<app id>/<file>" of the data folder and keeps the pair ready for the
// next show. App ids and file names come from the server: each must be one plain path component, or the
// picture is neither fetched nor written.
class CrossPromoManager : public platform::Behaviour, public Brackenfold::VuvodFramework::CrossPromotion {
public:
    enum class AdDirection { None = 0, Top = 1, Pop = 2 };
    enum class AgeGroup { Unknown = 0, Kid = 1, Adult = 2 };
    using ImageSize = CrossPromoMedia::ImageSize;

    static constexpr const char* ConfigDataKey = "CrossPromoManager.configData";
    static constexpr const char* ConfigTimeStampKey = "CrossPromoManager.configTimeStamp";
    static constexpr const char* ConfigAgeGroupKey = "CrossPromoManager.configAgeGroup";
    static constexpr const char* LastImpressionKey = "CrossPromoManager.lastImpressionTimeStamp";
    // The setting of Settings/WebServices naming the configuration service.
    static constexpr const char* ConfigHost = "crossPromoHost";
    // The privacy gate's stored age, and its value while the age gate has not been answered.
    static constexpr const char* AgeKey = "PlayerAge";
    static constexpr int kNoAge = 999;
    // What one reply may hold: a configuration, a picture; and the most of a configuration kept stored.
    static constexpr size_t MaxConfigReplyBytes = 256 * 1024;
    static constexpr size_t MaxPictureBytes = platform::net::TextureRequest::MaxPictureBytes;
    static constexpr size_t MaxStoredConfigBytes = 32 * 1024;
    static constexpr size_t MaxNameLength = 128;

    int configCacheTime = 3600;
    std::vector<std::string> crossAppIds;  // authoring aid only
    platform::Ref<platform::Transform> bannerPositionTransform;
    platform::Ref<platform::Transform> iconPositionTransform;
    platform::Ref<platform::GameObjectTemplate> largeBannerPrefab, popupPrefab, rectanglePrefab, fullscreenPrefabLandscape,
        fullscreenPrefabPortrait, iconPrefab;

    static CrossPromoManager* Instance();

    bool ShowBanner(AdDirection direction);
    bool ShowIcon(AdDirection direction);
    bool ShowRectangle(AdDirection direction);
    bool ShowPopup(AdDirection direction);
    // The landscape picture, whatever the screen's shape.
    bool ShowFullscreen();
    // The splash chain's call: the portrait picture when the screen is at least as high as wide, else the
    // landscape one, under `newParent` (the manager when null). True only when the item is showing.
    bool ShowFullscreen(platform::Transform* newParent) override;
    bool ShowItem(CrossPromoItem* item, ImageSize size, AdDirection direction, platform::Transform* parent);

    platform::Routine PrepareNextAd(ImageSize size);
    // Decides the age group once the age is known (else waits for it, fetching nothing), then loads.
    void UpdateAgeGroup();
    // Whether the consent chain has answered the player's age (or an opt-out makes the player a minor).
    static bool AgeAnswered();
    void LoadConfigIfNecessary();
    platform::Routine LoadConfig();
    void ActivateConfig(const CrossPromoData& data);
    void CleanupCrossPromoStorage();
    const CrossPromoPromotedApplication* ChooseAppForAd(ImageSize size) const;
    // The weighted draw of ChooseAppForAd for a sample in [0, 1): each eligible app (not excluded, with a
    // picture of the size text, weight above 0) owns `weight` consecutive places of the pool, and the
    // place floor(sample * total) names the app (the first of its id). Constant memory for any weight.
    static const CrossPromoPromotedApplication* DrawByWeight(const std::vector<CrossPromoPromotedApplication>& apps,
                                                            const std::vector<std::string>& excluded, const std::string& sizeText,
                                                            double sample);
    static const CrossPromoMedia* ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size);
    static bool CheckGooglePackageForInstall(const std::string& packageName);
    // None when the file is stored; else the relative path to request ("<id>/<file>"). Also none, with no
    // folder made, when the id or the file name is not one plain path component (logged).
    static std::optional<std::string> CheckIfMediaFileDownloaded(const std::string& appId, const std::string& filename);
    static std::string GetRelativePath(std::string_view baseUrl, std::string_view url);
    static bool CheckUrl(const std::string&) { return false; }

    // "crosspromo" in the data folder.
    static std::string MediaFolder();
    // The stored file of a picture; none when the id or file name would leave the media folder.
    static std::optional<std::string> MediaFilePath(const std::string& appId, const std::string& filename);
    // Whether a name from the server is one plain path component of safe characters (letters, digits,
    // '.', '_', '-'; at most MaxNameLength; not "." or "..").
    static bool IsPlainName(std::string_view name);
    // The configuration request's body for a store id and an age category ("kid", "adult").
    static std::string RequestBody(std::string_view storeId, std::string_view ageCategory);
    static std::string AgeGroupName(AgeGroup group);

    AgeGroup ageGroup() const { return _ageGroup; }
    const std::optional<CrossPromoCurrentApplication>& appConfig() const { return _appConfig; }
    const ::CrossPromo::CrossPromoNextAdSetup& nextAdSetup() const { return _nextAdSetup; }
    CrossPromoItem* Fullscreen() const;
    CrossPromoItem* Banner() const;

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;

    static void ResetStatics() { _instance = nullptr; }

private:
    platform::Routine WaitForTheAge();
    CrossPromoItem* Create(platform::Ref<CrossPromoItem>& item, const platform::GameObjectTemplate* original, platform::Transform* parent,
                           const platform::Transform* at, const char* what);
    bool ShowCreated(platform::Ref<CrossPromoItem>& item, const platform::GameObjectTemplate* original, ImageSize size,
                     AdDirection direction, const platform::Transform* at);

    static inline platform::Ref<CrossPromoManager> _instance;
    platform::Ref<platform::CanvasScaler> _canvasScaler;
    std::optional<CrossPromoCurrentApplication> _appConfig;
    std::string _cdnUrl;
    ::CrossPromo::CrossPromoNextAdSetup _nextAdSetup;
    platform::Ref<CrossPromoItem> _largeBanner, _icon, _popup, _rectangle, _fullscreen;
    AgeGroup _ageGroup = AgeGroup::Unknown;
};

}  // namespace BrackenfoldCrossPromo
