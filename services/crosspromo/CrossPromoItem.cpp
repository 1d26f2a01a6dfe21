/*
 * Puts one promotion on the screen: an item loads a stored picture, shows it, reports the
 * impression and hides again, at once or after an exit animation. The manager calls SetData and
 * then ShowItem, which does nothing unless SetData left a usable picture. _isLoaded, _isShowing
 * and _showDirection carry the state between the calls, and HideItem chooses its path from the
 * last two. A scaler component and a sample panel that forwards its buttons to the manager follow,
 * and the registrations at the end make components and methods reachable by name.
 */
#include "services/crosspromo/CrossPromoItem.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/device/PersistentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/net/HttpClient.h"
#include "platform/render2d/Animator.h"
#include "platform/render2d/Texture2D.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "services/crosspromo/StoreLinks.h"

namespace BrackenfoldCrossPromo {

using platform::Log;
using AdDirection = CrossPromoManager::AdDirection;

namespace {
constexpr const char* kExit = "Exit";
// Everything but Top maps to "Pop"; ShowItem returns before this call when the direction is None.
const char* TriggerOf(AdDirection direction) { return direction == AdDirection::Top ? "Top" : "Pop"; }
}  // namespace

void CrossPromoItem::SetData(const CrossPromoPromotedApplication& app, const CrossPromoMedia& media) {
    _adApp = app;
    _adMedia = media;
    const auto path = CrossPromoManager::MediaFilePath(app.id, media.filename);
    // The manager's show methods catch this and the next throw, log the message and deactivate the
    // item.
    if (!path) throw std::runtime_error("the picture \"" + media.filename + "\" would lie outside the media folder");
    const auto bytes = platform::device::PersistentData::ReadBytes(*path);
    if (!bytes) throw std::runtime_error("the picture " + *path + " could not be read");
    platform::Texture2D* texture = platform::Texture2D::Create(2, 2, platform::TextureFormat::ARGB32, false, media.filename);
    _isLoaded = texture->LoadImage(*bytes);
    if (!_isLoaded) {
        // The texture has not been handed to _picture yet, so a failed decode has to release it
        // here.
        platform::Object::Destroy(texture);
        Log::Error("[CrossPromo] failed to load texture from " + *path);
        return;
    }
    // A picture that decoded but has no image to appear in counts as not loaded, so ShowItem
    // ignores it as well.
    _isLoaded = _picture.Show(promoImage.Get(), texture);
    if (!_isLoaded) Log::Error("[CrossPromo] failed to load texture from " + *path + " (the item has no image to show it in)");
}

void CrossPromoItem::ShowItem(AdDirection direction, platform::Transform* newParent) {
    if (!_isLoaded) return;
    // Activated first, so that the impression routine and the animation trigger below start on an
    // active object.
    gameObject()->SetActive(true);
    if (newParent) transform()->SetParent(newParent, true);
    else transform()->SetAsLastSibling();
    _isShowing = true;
    ReportImpression();
    // Cleared before the early returns: a show without a direction or without an animator keeps
    // None, and the later HideItem() then closes at once instead of waiting for an exit animation.
    _showDirection = AdDirection::None;
    if (direction == AdDirection::None) return;
    // The animator set in the scene is preferred, then one on this object, then one on a child.
    // The one found is kept, because HideItem and AnimatorIsPlaying use the same reference.
    if (!animatorController) animatorController = GetComponent<platform::Animator>();
    if (!animatorController) animatorController = GetComponentInChildren<platform::Animator>();
    if (!animatorController) return;
    _showDirection = direction;
    animatorController->SetTrigger(TriggerOf(direction));
}

void CrossPromoItem::ReportImpression() {
    if (_adApp && !_adApp->impressionUrl.empty()) StartCoroutine(TrackImpression(_adApp->name, _adApp->impressionUrl));
}

// Static, with its strings taken by value: the routine's frame owns copies, so after the wait it
// reads nothing from the item, whose _adApp may by then hold another app.
platform::Routine CrossPromoItem::TrackImpression(std::string appName, std::string url) {
    // Not aborted when the item closes: a shown item's impression is reported even if it is closed at once.
    platform::net::HttpRequest request;
    request.url = url;
    request.maxReplyBytes = 64 * 1024;  // an acknowledgement
    request.deadlineSeconds = 30;
    // Held by the routine across the wait, which keeps the result referred to below alive.
    auto operation = platform::net::HttpClient::Send(std::move(request));
    co_await std::static_pointer_cast<platform::AsyncOperation>(operation);
    const auto& result = operation->Result();
    switch (result.kind) {
        case platform::net::HttpResultKind::Success:
            Log::Info("[CrossPromo] Impression tracking Received: " + Log::Quote(result.body) + " for app: " + Log::Quote(appName));
            break;
        case platform::net::HttpResultKind::ProtocolError:
            Log::Error("[CrossPromo] Impression tracking HTTP Error: " + Log::Quote(result.error) + " for app: " + Log::Quote(appName));
            break;
        default: Log::Error("[CrossPromo] Impression tracking Error: " + Log::Quote(result.error) + " for app: " + Log::Quote(appName));
    }
}

void CrossPromoItem::HideItem() { HideItem(_showDirection); }

// An item that is not showing is just deactivated, without the close event; the manager relies on
// this when it has nothing to show. With a direction and an animator the exit animation starts,
// and _isShowing stays true until RunningExitAnimation ends. Otherwise the item closes within this
// call.
void CrossPromoItem::HideItem(AdDirection direction) {
    if (!_isShowing) {
        gameObject()->SetActive(false);
        return;
    }
    if (direction != AdDirection::None && animatorController) {
        animatorController->SetTrigger(kExit);
        StartCoroutine(RunningExitAnimation());
        return;
    }
    // Raised before the state changes, so a listener still finds the item active and IsShowing()
    // true.
    OnCloseCrossPromo.Raise();
    gameObject()->SetActive(false);
    _isShowing = false;
}

platform::Routine CrossPromoItem::RunningExitAnimation() {
    // Gives the animator time to enter the exit state. A finished show animation already reads
    // above 1 in AnimatorIsPlaying, so checking at once could end the wait before the exit
    // animation began.
    co_await platform::WaitForSeconds{0.1f};
    while (AnimatorIsPlaying()) co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    FinishedHidingAnimation();
}

void CrossPromoItem::FinishedHidingAnimation() {
    gameObject()->SetActive(false);
    _isShowing = false;
}

bool CrossPromoItem::AnimatorIsPlaying() const {
    // An animator without a controller plays nothing.
    if (!animatorController || !animatorController->runtimeAnimatorController()) return false;
    // normalizedTime counts lengths of the current state on layer 0: 0.5 is half way, and 1.2
    // means it has run through once and no longer counts as playing.
    return animatorController->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1.0f;
}

void CrossPromoItem::GoToGame() {
    // Before the first SetData there is no app; the empty address is logged but not opened.
    const std::string url = _adApp ? _adApp->GetStoreURL() : std::string();
    Log::Info("[CrossPromo] open url: " + Log::Quote(url));
    if (!url.empty()) StoreLinks::Open(url, "CrossPromo");
}

void CrossPromoItem::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("promoImage", promoImage);
    reader.ReadRef("animatorController", animatorController);
}

void CrossPromoScaler::Start() {
    // The longer side makes the result independent of orientation: with an original width of 1024,
    // both 2048x1536 and 1536x2048 give a scale of 2, and a local position of (10, 20) becomes
    // (20, 40).
    const float longer = static_cast<float>(std::max(platform::Screen::width(), platform::Screen::height()));
    // A zero width in the scene data would divide by zero; the content then keeps scale 1.
    const float scale = originalSize.x != 0 ? longer / originalSize.x : 1.f;
    transform()->SetLocalScale({scale, scale, scale});
    transform()->SetLocalPosition(transform()->localPosition() * scale);
}

void CrossPromoScaler::Deserialize(platform::SceneReader& reader) { reader.Read("originalSize", originalSize); }

namespace {
// May return null, after a warning; the panel's methods below then do nothing.
CrossPromoManager* Manager() {
    CrossPromoManager* manager = CrossPromoManager::Instance();
    if (!manager) Log::Warning("[CrossPromo] There is no cross-promotion manager in the scene.");
    return manager;
}
}  // namespace

void CrossPromoExample::ShowBanner() { if (auto* m = Manager()) m->ShowBanner(AdDirection::None); }
void CrossPromoExample::ShowBannerAnimated() { if (auto* m = Manager()) m->ShowBanner(AdDirection::Top); }
void CrossPromoExample::ShowIcon() { if (auto* m = Manager()) m->ShowIcon(AdDirection::None); }
void CrossPromoExample::ShowIconAnimated() { if (auto* m = Manager()) m->ShowIcon(AdDirection::Pop); }
// The parameter selects between the two forms that the other placements offer as separate methods.
// As in the whole panel, the manager's answer is ignored.
void CrossPromoExample::ShowRectangle(bool animated) { if (auto* m = Manager()) m->ShowRectangle(animated ? AdDirection::Pop : AdDirection::None); }
void CrossPromoExample::ShowPopup() { if (auto* m = Manager()) m->ShowPopup(AdDirection::None); }
void CrossPromoExample::ShowPopupAnimated() { if (auto* m = Manager()) m->ShowPopup(AdDirection::Pop); }
void CrossPromoExample::ShowFullscreen() { if (auto* m = Manager()) m->ShowFullscreen(); }

NH_REGISTER_COMPONENT(CrossPromoItem);
NH_REGISTER_COMPONENT(CrossPromoScaler);
NH_REGISTER_COMPONENT(CrossPromoExample);
NH_STATIC_INIT(+[] {
    using platform::ComponentRegistry;
    // HideItem is overloaded; the cast selects the form without arguments, which hides with the
    // direction of the current show.
    ComponentRegistry::RegisterMethod("CrossPromoItem", "HideItem", static_cast<void (CrossPromoItem::*)()>(&CrossPromoItem::HideItem));
    ComponentRegistry::RegisterMethod("CrossPromoItem", "GoToGame", &CrossPromoItem::GoToGame);
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowBanner", &CrossPromoExample::ShowBanner);
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowBannerAnimated", &CrossPromoExample::ShowBannerAnimated);
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowIcon", &CrossPromoExample::ShowIcon);
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowIconAnimated", &CrossPromoExample::ShowIconAnimated);
    // The one registered method with an argument, so the parameter's name is given along with it.
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowRectangle", &CrossPromoExample::ShowRectangle, {{"animated"}});
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowPopup", &CrossPromoExample::ShowPopup);
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowPopupAnimated", &CrossPromoExample::ShowPopupAnimated);
    ComponentRegistry::RegisterMethod("CrossPromoExample", "ShowFullscreen", &CrossPromoExample::ShowFullscreen);
});

}  // namespace BrackenfoldCrossPromo
