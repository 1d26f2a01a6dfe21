#pragma once
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/LegacyCrossPromo.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace Brackenfold::CrossPromotion {

// The older cross-promotion's interstitial: from each delivered games list it chooses one game (featured
// ones first, never the running game when another can be had), downloads its interstitial picture (the
// last one kept in stored preferences for a run without network) and keeps its store link ready. Scene
// content shows its interface through TryShowPromo and binds its taps.
class VuvodCrossInterstatial : public platform::Behaviour {
public:
    static constexpr const char* ImgIntersitialKey = "ImgIntersitial";  // the last picture, PNG then Base64
    static constexpr const char* WebLinkKey = "WebLink";                // the chosen game's store link

    platform::Ref<platform::GameObject> background;  // holds the image that shows the picture
    platform::Ref<platform::GameObject> uiGO;        // the interface TryShowPromo activates
    bool hasBeenLoaded = false;                      // a picture is in the image
    bool cancelLoad = false;                         // stops TryShowPromo's wait
    bool usingMemory = false;                        // the picture came from the stored copy
    std::string gameName;                            // the running game's name as the list spells it
    std::string tutorialFinishedPrefKey;             // must be set
    float loadingTimeLogo = 2.1f;                    // seconds before the interface may show

    const std::optional<VuvodGame>& game() const { return _game; }
    void SetGame(VuvodGame value);  // refreshes
    // The image that shows the picture: the one set, else the one on `background`.
    platform::Image* image();
    void SetImage(platform::Image* value);  // refreshes

    // Listener of CrossPromotionState::SuccessGamesEvent: chooses a game of the list and shows it.
    void OnGamesAreReady(const std::optional<VuvodGameList>& games);
    // The index of the game to promote: a featured one (cross_promotion 2 or more) when there is any,
    // else an eligible one (1 or more), drawn at random with up to ten more draws while the draw is the
    // running game; none when no game is eligible.
    static std::optional<size_t> ChooseGame(const VuvodGameList& games, const std::string& runningGame);

    // The scene's taps: a banner names its game; the promotion opens the chosen game's store page (the
    // platform's link).
    void ClickBanner(std::string value);
    void ClickPromo();
    // "Cross Promo Click" and "Cross Promo Show" to the engine's analytics (none for a minor).
    static void ClickCrossPromo(const std::string& name);
    static void ShowCrossPromo(const std::string& name);

    // Waits loadingTimeLogo seconds, then up to 52 checks 0.2 s apart for the picture: once it is in,
    // activates uiGO and reports the show. Stops on cancelLoad.
    platform::Routine TryShowPromo();
    // Starts TryShowPromo on this component (for scene bindings).
    void StartTryShowPromo();

    // An external picture is downloaded; any other is the sprite resource at `path`.
    void SetPicture(const std::string& path, bool isExternal);
    // With a game and no stored picture in use: loads its picture and stores its store link.
    void Refresh();

    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnDisable() override;

private:
    bool CheckDependencies() const;
    const std::string& PlatformLink() const;
    platform::Routine DownloadImg(std::string url);
    void ShowDownloaded(platform::Texture2D* texture);
    void ShowStoredPicture();

    std::optional<VuvodGame> _game;
    platform::Ref<platform::Image> _image;
    ShownPicture _picture;
    platform::Listening _gamesListening;
    platform::Coroutine _download;
};

}  // namespace Brackenfold::CrossPromotion
