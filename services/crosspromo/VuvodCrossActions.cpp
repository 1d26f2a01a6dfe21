/*
 * Decides at creation between asking the web for the games list and announcing what is already
 * held, then hands the outcome to CrossPromotionState. Awake takes one of the two paths. The
 * download path runs through GetGames and ends in OnGetResponse, a static callback that needs no
 * live component. Neither keeps the reply here, so readers of the list go to the state class.
 */
#include "services/crosspromo/VuvodCrossActions.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/VuvodCrossInterstatial.h"
#include "services/web/HttpRequestCore.h"

namespace Brackenfold::CrossPromotion {

VuvodCrossActions* VuvodCrossActions::instance() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<VuvodCrossActions>();
    return _instance.Get();
}

std::string VuvodCrossActions::GameName() const {
    if (!_hInsertitial) {
        platform::Log::Warning("CrossInstertitial was not Assigned.", Name());
        return "";
    }
    return _hInsertitial->gameName;
}

void VuvodCrossActions::Awake() {
    platform::Object::DontDestroyOnLoad(gameObject());
    if (!downloadOnEnable || CrossPromotionState::games()) StartCoroutine(AnnounceStoredList());
    else GetGames();
}

// The wait matters to listeners that register in their own Awake: one created just after this
// component would miss an immediate announcement.
platform::Routine VuvodCrossActions::AnnounceStoredList() {
    co_await platform::WaitForSeconds{0.2f};
    CrossPromotionState::OnCacheFound();
}

void VuvodCrossActions::GetGames() {
    Http::HttpRequestCore* core = Http::HttpRequestCore::Instance();
    if (!core) return;
    const auto url = CrossPromotionState::URL();
    if (!url) return;
    core->HTTPPOST(*url, Http::HttpRequestCore::Parameters{}, &VuvodCrossActions::OnGetResponse);
}

void VuvodCrossActions::OnGetResponse(const platform::net::HttpOperation& request) {
    const platform::net::HttpResult& result = request.Result();
    // FailedCall gets a readable text even when the result carries no error message.
    if (!result.Succeeded()) CrossPromotionState::FailedCall(result.error.empty() ? "The request failed." : result.error);
    else CrossPromotionState::SuccesfullCall(result.body);
}

void VuvodCrossActions::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("_hInsertitial", _hInsertitial);
    reader.Read("downloadOnEnable", downloadOnEnable);
    reader.ReadRef("crossPromoBanners", crossPromoBanners);
}

NH_REGISTER_COMPONENT(VuvodCrossActions);

}  // namespace Brackenfold::CrossPromotion
