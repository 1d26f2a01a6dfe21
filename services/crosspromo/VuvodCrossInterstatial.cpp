/*
 * Turns a delivered games list into one promoted picture. OnGamesAreReady picks a game through
 * ChooseGame, SetGame stores it, and Refresh starts DownloadImg, which ends in ShowDownloaded or,
 * when no texture arrives, in ShowStoredPicture. Either one sets hasBeenLoaded once a picture is
 * in, and TryShowPromo polls that flag before it activates the interface. A shown download also
 * replaces the stored copy, which a later run without network falls back on.
 */
#include "services/crosspromo/VuvodCrossInterstatial.h"

#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "platform/render2d/Sprite.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/Base64.h"
#include "platform/system/Log.h"
#include "services/crosspromo/NetworkRandom.h"
#include "platform/ui/Graphic.h"
#include "services/crosspromo/StoreLinks.h"

namespace Brackenfold::CrossPromotion {

using platform::Log;
using platform::Preferences;

namespace {
constexpr const char* kContext = "VuvodCrossInterstatial";
}

void VuvodCrossInterstatial::SetGame(VuvodGame value) {
    _game = std::move(value);
    Refresh();
}

platform::Image* VuvodCrossInterstatial::image() {
    // The component found is kept, so `background` is searched only until an image turns up; an
    // image from the scene or from SetImage takes precedence.
    if (!_image && background) _image = background->GetComponent<platform::Image>();
    return _image.Get();
}

void VuvodCrossInterstatial::SetImage(platform::Image* value) {
    _image = value;
    Refresh();
}

// Tests both settings before returning, so a component that lacks both logs both errors at once.
// Awake listens only when this passes, so without the two settings no delivered list reaches the
// component.
bool VuvodCrossInterstatial::CheckDependencies() const {
    bool ok = true;
    if (gameName.empty()) {
        Log::Error("VuvodCrossInterstatial:: Add a Game Name!", Name());
        ok = false;
    }
    if (tutorialFinishedPrefKey.empty()) {
        Log::Error("VuvodCrossInterstatial:: Add the stored-preference key of the tutorial's finished flag (tutorialFinishedPrefKey)!", Name());
        ok = false;
    }
    return ok;
}

void VuvodCrossInterstatial::Awake() {
    if (CheckDependencies())
        _gamesListening = Listen(CrossPromotionState::SuccessGamesEvent,
                                 [this](const std::optional<VuvodGameList>& games) { OnGamesAreReady(games); });
}

void VuvodCrossInterstatial::OnDisable() {
    // The interstitial follows the deliveries from its creation to its first disable only.
    if (CheckDependencies()) _gamesListening.Stop();
}

// Example: with A at 2, B at 1 and C at 0, featured is {A} and eligible is {A, B}. If A is not the
// running game, A is returned. If it is, the draw is made from {A, B} and repeated while it gives
// A. Every featured game is also eligible, so an empty eligible set means that featured is empty
// too.
std::optional<size_t> VuvodCrossInterstatial::ChooseGame(const VuvodGameList& games, const std::string& runningGame) {
    std::vector<size_t> featured, eligible;
    for (size_t i = 0; i < games.size(); ++i) {
        if (games[i].cross_promotion >= 2) featured.push_back(i);
        if (games[i].cross_promotion >= 1) eligible.push_back(i);
    }
    if (eligible.empty()) return std::nullopt;
    // A draw from `set`, drawn again up to ten times while it is the running game; the last draw stands.
    auto drawAvoidingRunningGame = [&](const std::vector<size_t>& set) {
        // The result indexes `set` directly, so the upper bound must be exclusive, and `set` must
        // not be empty; the branches below pass only sets with at least one entry.
        auto draw = [&] { return set[static_cast<size_t>(BrackenfoldCrossPromo::NetworkRandom::Range(0, static_cast<int32_t>(set.size())))]; };
        size_t index = draw();
        // The limit ends the loop when the set holds nothing but the running game. That makes
        // eleven draws at most, so the running game can still come out, though rarely when there
        // are others.
        for (int again = 0; again < 10 && games[index].name == runningGame; ++again) index = draw();
        return index;
    };
    if (featured.empty()) return drawAvoidingRunningGame(eligible);
    // Two or more featured games leave something to redraw to, and a single one that is not the
    // running game is simply the answer.
    if (featured.size() >= 2 || games[featured.front()].name != runningGame) return drawAvoidingRunningGame(featured);
    // The one featured game is this game: another eligible one is promoted when there is one.
    if (eligible.size() < 2) return featured.front();
    // The running game is still in this set; only the redraws steer away from it.
    return drawAvoidingRunningGame(eligible);
}

void VuvodCrossInterstatial::OnGamesAreReady(const std::optional<VuvodGameList>& games) {
    Log::Info("OnGames Ready", Name());
    if (!games) return;
    // When no game is eligible, the game and picture of an earlier delivery stay.
    if (auto index = ChooseGame(*games, gameName)) SetGame((*games)[*index]);
}

const std::string& VuvodCrossInterstatial::PlatformLink() const {
    // Reads _game unchecked, so callers must first make sure that a game is set, as Refresh and
    // ClickPromo do. Any platform other than Android gets the iOS link.
    return platform::Application::platform() == platform::RuntimePlatform::Android ? _game->androidLink : _game->iOSLink;
}

void VuvodCrossInterstatial::Refresh() {
    if (!_game || usingMemory) return;
    SetPicture(_game->intersitial, true);
    Preferences::SetString(WebLinkKey, PlatformLink());
}

void VuvodCrossInterstatial::SetPicture(const std::string& path, bool isExternal) {
    if (isExternal) {
        // The latest picture asked for is the one shown.
        StopCoroutine(_download);
        // DownloadImg takes its own copy of the address, because `path` refers into _game, which a
        // later SetGame may replace while the download is still waiting.
        _download = StartCoroutine(DownloadImg(path));
        return;
    }
    // The image and the sprite are both looked up before anything is cleared, so a missing one
    // leaves the present picture alone.
    platform::Image* target = image();
    platform::Sprite* sprite = platform::Sprite::Find(path);
    if (!target || !sprite) return;
    _picture.Clear();
    target->SetSprite(sprite);
}

platform::Routine VuvodCrossInterstatial::DownloadImg(std::string url) {
    // Lowered until a new picture is in, so TryShowPromo does not count the previous one as ready.
    hasBeenLoaded = false;
    PictureDownload download(url);
    co_await download.Wait();
    if (platform::Texture2D* texture = download.Take()) {
        ShowDownloaded(texture);
    } else {
        Log::Warning("No internet conection or couldn't download the image", Name());
        ShowStoredPicture();
    }
}

void VuvodCrossInterstatial::ShowDownloaded(platform::Texture2D* texture) {
    // Encoded before the texture is handed to Show, so the stored copy does not depend on what
    // becomes of the texture there.
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    if (!_picture.Show(image(), texture)) {
        Log::Error("VuvodCrossInterstatial:: There is no image to show the picture in.", Name());
        return;
    }
    usingMemory = false;
    hasBeenLoaded = true;
    // Reached only after the picture is shown; a failed encoding keeps the copy stored earlier.
    if (!png.empty()) Preferences::SetString(ImgIntersitialKey, platform::Base64::Encode(png));
}

void VuvodCrossInterstatial::ShowStoredPicture() {
    // With nothing stored, hasBeenLoaded stays false and TryShowPromo runs out of checks without
    // showing the interface.
    if (!Preferences::HasKey(ImgIntersitialKey)) return;
    const auto bytes = platform::Base64::Decode(Preferences::GetString(ImgIntersitialKey));
    // Missing bytes give a null texture, and the test below stops at that, so `bytes` is
    // dereferenced only when the decoding worked.
    platform::Texture2D* texture = bytes ? platform::Texture2D::Create(2, 2, platform::TextureFormat::ARGB32, false, ImgIntersitialKey) : nullptr;
    if (!texture || !texture->LoadImage(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size())) {
        // No picture holder has taken the texture yet, so it must be destroyed here.
        if (texture) platform::Object::Destroy(texture);
        Log::Error(std::string("VuvodCrossInterstatial:: The picture stored under \"") + ImgIntersitialKey +
                       "\" is not a readable picture; it is kept, and nothing is shown.",
                   Name());
        return;
    }
    if (!_picture.Show(image(), texture)) {
        Log::Error("VuvodCrossInterstatial:: There is no image to show the picture in.", Name());
        return;
    }
    usingMemory = true;
    hasBeenLoaded = true;
}

platform::Routine VuvodCrossInterstatial::TryShowPromo() {
    co_await platform::WaitForSeconds{loadingTimeLogo};
    // With the default loadingTimeLogo the first check comes at about 2.1 s. The 51 waits between
    // the 52 checks add 10.2 s, so the last comes at about 12.3 s; the routine ends there without
    // one more wait.
    for (int check = 1; check <= 52; ++check) {
        // Tested before cancelLoad, so a picture that is already in is shown even when the wait
        // was cancelled meanwhile.
        if (hasBeenLoaded) {
            if (uiGO) uiGO->SetActive(true);
            ShowCrossPromo(_game ? _game->name : std::string());
            co_return;
        }
        if (cancelLoad || check == 52) co_return;
        co_await platform::WaitForSeconds{0.2f};
    }
}

void VuvodCrossInterstatial::StartTryShowPromo() { StartCoroutine(TryShowPromo()); }

void VuvodCrossInterstatial::ClickBanner(std::string value) { ClickCrossPromo(value); }

void VuvodCrossInterstatial::ClickPromo() {
    if (!_game) {
        Log::Warning("VuvodCrossInterstatial:: No game is chosen yet; the tap opens nothing.", Name());
        return;
    }
    // The click is reported before the store opens, and under the chosen game's name, whereas
    // ClickBanner reports the name its binding passes.
    ClickCrossPromo(_game->name);
    BrackenfoldCrossPromo::StoreLinks::Open(PlatformLink(), kContext);
}

void VuvodCrossInterstatial::ClickCrossPromo(const std::string& name) { ReportGameEvent("Cross Promo Click", name); }

void VuvodCrossInterstatial::ShowCrossPromo(const std::string& name) { ReportGameEvent("Cross Promo Show", name); }

void VuvodCrossInterstatial::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("background", background);
    reader.ReadRef("uiGO", uiGO);
    reader.ReadRef("_image", _image);
    reader.Read("gameName", gameName);
    reader.Read("tutorialFinishedPrefKey", tutorialFinishedPrefKey);
    reader.Read("loadingTimeLogo", loadingTimeLogo);
}

NH_REGISTER_COMPONENT(VuvodCrossInterstatial);
NH_STATIC_INIT(+[] {
    using platform::ComponentRegistry;
    ComponentRegistry::RegisterMethod("VuvodCrossInterstatial", "ClickBanner", &VuvodCrossInterstatial::ClickBanner, {{"value"}});
    ComponentRegistry::RegisterMethod("VuvodCrossInterstatial", "ClickPromo", &VuvodCrossInterstatial::ClickPromo);
    // Scene content binds the name TryShowPromo, but the method behind it is the starter, since
    // the routine has to be handed to StartCoroutine to run.
    ComponentRegistry::RegisterMethod("VuvodCrossInterstatial", "TryShowPromo", &VuvodCrossInterstatial::StartTryShowPromo);
});

}  // namespace Brackenfold::CrossPromotion
