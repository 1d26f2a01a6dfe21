/*
 * Fills the rows of a games list and the parts inside each row. A delivered list goes from
 * VuvodCrossList::HandleGames to one VuvodCrossSceneObject per position, which passes its game on
 * to the icon, name and button it has. Each part then refreshes itself: pictures download through
 * the shared Load, while text and button change at once. A part without a game does nothing, so
 * its refresh at creation is harmless before any list has come.
 */
#include "services/crosspromo/VuvodCrossList.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/crosspromo/StoreLinks.h"

namespace Brackenfold::CrossPromotion {

using platform::Log;

void VuvodCrossPicturePart::Load(const std::string& url) {
    // Stopping the earlier load keeps a slow download for a previous game from landing on top of
    // the newer one.
    StopCoroutine(_load);
    _load = StartCoroutine(LoadPicture(url));
}

// The address is taken by value because the game it came from may be replaced during the wait.
platform::Routine VuvodCrossPicturePart::LoadPicture(std::string url) {
    PictureDownload download(url);
    co_await download.Wait();
    if (platform::Texture2D* texture = download.Take()) _picture.Show(element(), texture);
}

void VuvodCrossGameIcon::Refresh() {
    if (_game) Load(_game->storeIcon);
}

void VuvodCrossGameIcon::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_image", _element); }

void VuvodCrossGameBanner::Refresh() {
    if (!_game) return;
    Log::Info("Refresh " + _game->socialImage, Name());
    Load(_game->socialImage);
}

void VuvodCrossGameBanner::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_image", _element); }

void VuvodCrossGameName::Refresh() {
    if (_game && element()) element()->SetText(_game->name);
}

void VuvodCrossGameName::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_text", _element); }

void VuvodCrossInstallButton::Refresh() {
    if (!_game || !element()) return;
    // Refresh runs again with each new game, so the listeners are cleared first; otherwise three
    // refreshes would open the store three times on one tap. This also drops listeners that other
    // code added to the button.
    element()->onClick().RemoveAllListeners();
    element()->onClick().AddListener(this, &VuvodCrossInstallButton::InstallGame);
}

void VuvodCrossInstallButton::InstallGame() {
    if (_game) BrackenfoldCrossPromo::StoreLinks::Open(_game->androidLink, "VuvodCrossInstallButton");
}

void VuvodCrossInstallButton::Deserialize(platform::SceneReader& reader) { reader.ReadRef("_button", _element); }

void VuvodCrossSceneObject::SetGame(VuvodGame value) {
    _game = std::move(value);
    Refresh();
}

void VuvodCrossSceneObject::Refresh() {
    if (!_game) return;
    if (storeIcon) storeIcon->SetGame(*_game);
    if (gameName) gameName->SetGame(*_game);
    if (installButton) installButton->SetGame(*_game);
}

void VuvodCrossSceneObject::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("storeIcon", storeIcon);
    reader.ReadRef("gameName", gameName);
    reader.ReadRef("installButton", installButton);
}

void VuvodCrossList::Awake() {
    Listen(CrossPromotionState::SuccessGamesEvent, [this](const std::optional<VuvodGameList>& games) { HandleGames(games); });
}

// Awake's listener hears only later deliveries; this call fills the rows from a list that arrived
// before the component was enabled.
void VuvodCrossList::OnEnable() { HandleGames(CrossPromotionState::games()); }

void VuvodCrossList::HandleGames(const std::optional<VuvodGameList>& games) {
    if (!games) return;
    // Stops at the shorter of the two: with five rows and three games, the last two rows keep what
    // they had. An empty row reference is skipped, and its game is not moved to the next row.
    for (size_t k = 0; k < items.size() && k < games->size(); ++k)
        if (VuvodCrossSceneObject* row = items[k].Get()) row->SetGame((*games)[k]);
}

void VuvodCrossList::Deserialize(platform::SceneReader& reader) { reader.ReadRefs("items", items); }

NH_REGISTER_COMPONENT(VuvodCrossGameIcon);
NH_REGISTER_COMPONENT(VuvodCrossGameBanner);
NH_REGISTER_COMPONENT(VuvodCrossGameName);
NH_REGISTER_COMPONENT(VuvodCrossInstallButton);
NH_REGISTER_COMPONENT(VuvodCrossSceneObject);
NH_REGISTER_COMPONENT(VuvodCrossList);
NH_REGISTER_COMPONENT(VuvodCrossGameMeshName);
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("VuvodCrossInstallButton", "InstallGame", &VuvodCrossInstallButton::InstallGame);
});

}  // namespace Brackenfold::CrossPromotion
