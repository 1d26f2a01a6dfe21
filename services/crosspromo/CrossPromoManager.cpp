#include "services/crosspromo/CrossPromoManager.h"

#include <exception>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/system/Log.h"
#include "services/crosspromo/CrossPromoItem.h"

namespace BrackenfoldCrossPromo {

CrossPromoManager* CrossPromoManager::Instance() {
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<CrossPromoManager>();
    return _instance.Get();
}

CrossPromoItem* CrossPromoManager::Fullscreen() const { return _fullscreen.Get(); }

bool CrossPromoManager::ShowFullscreen(platform::Transform* newParent) {
    try {
        platform::Transform* parent = newParent ? newParent : transform();
        if (!_fullscreen) {
            const bool landscape = platform::Screen::width() > platform::Screen::height();
            const platform::GameObjectTemplate* original = landscape ? fullscreenPrefabLandscape.Get() : fullscreenPrefabPortrait.Get();
            if (!original) throw std::runtime_error("no full-screen template is set");
            _fullscreen = platform::InstantiateAs<CrossPromoItem>(original, parent);
            if (!_fullscreen) throw std::runtime_error("the full-screen template has no CrossPromoItem");
            _fullscreen->gameObject()->SetActive(false);
        }
        const bool portrait = platform::Screen::height() >= platform::Screen::width();
        auto ad = platform::sdk::CrossPromotion::Get().ReadyAd(portrait ? "INTERSTITIAL_PORTRAIT_1536x2048" : "INTERSTITIAL_LANDSCAPE_2048x1536");
        if (!ad) return false;
        _fullscreen->SetData(*ad);
        _fullscreen->ShowItem(AdDirection::None, parent);
        return _fullscreen->IsShowing();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[CrossPromo] Exception: ") + e.what());
        if (_fullscreen) _fullscreen->gameObject()->SetActive(false);
        return false;
    }
}

void CrossPromoManager::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("fullscreenPrefabLandscape", fullscreenPrefabLandscape);
    reader.ReadAsset("fullscreenPrefabPortrait", fullscreenPrefabPortrait);
}

void CrossPromoManager::Awake() {
    if (_instance && _instance.Get() != this) {
        platform::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    platform::Object::DontDestroyOnLoad(gameObject());
}

NH_REGISTER_COMPONENT(CrossPromoManager);

}  // namespace BrackenfoldCrossPromo
