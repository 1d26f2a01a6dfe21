#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "services/crosspromo/CrossPromotionState.h"
#include "services/crosspromo/LegacyCrossPromo.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Brackenfold::CrossPromotion {

// A part of a promoted game's row or banner over one UI element (found on its own object when unset). It
// refreshes from its game when created and whenever its game or element is set.
template <typename Element>
class VuvodCrossGamePart : public platform::Behaviour {
public:
    const std::optional<VuvodGame>& game() const { return _game; }
    void SetGame(VuvodGame value) {
        _game = std::move(value);
        Refresh();
    }
    Element* element() {
        if (!_element) _element = GetComponent<Element>();
        return _element.Get();
    }
    void SetElement(Element* value) {
        _element = value;
        Refresh();
    }
    virtual void Refresh() = 0;
    void Awake() override { Refresh(); }

protected:
    std::optional<VuvodGame> _game;
    platform::Ref<Element> _element;
};

// A part that shows a downloaded picture of its game; a failed download leaves the image as it was.
class VuvodCrossPicturePart : public VuvodCrossGamePart<platform::Image> {
protected:
    void Load(const std::string& url);

private:
    platform::Routine LoadPicture(std::string url);
    ShownPicture _picture;
    platform::Coroutine _load;
};

// The game's store icon.
class VuvodCrossGameIcon : public VuvodCrossPicturePart {
public:
    void Refresh() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The game's wide social picture.
class VuvodCrossGameBanner : public VuvodCrossPicturePart {
public:
    void Refresh() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The game's name.
class VuvodCrossGameName : public VuvodCrossGamePart<platform::Text> {
public:
    void Refresh() override;
    void Deserialize(platform::SceneReader& reader) override;
};

// The install button: its one listener opens the game's Android store link, on every platform.
class VuvodCrossInstallButton : public VuvodCrossGamePart<platform::Button> {
public:
    void Refresh() override;
    void InstallGame();
    void Deserialize(platform::SceneReader& reader) override;
};

// A row of a promoted game: icon, name and install button, each optional.
class VuvodCrossSceneObject : public platform::Behaviour {
public:
    platform::Ref<VuvodCrossGameIcon> storeIcon;
    platform::Ref<VuvodCrossGameName> gameName;
    platform::Ref<VuvodCrossInstallButton> installButton;

    const std::optional<VuvodGame>& game() const { return _game; }
    void SetGame(VuvodGame value);  // refreshes
    // Hands the row's game to each part present.
    void Refresh();
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::optional<VuvodGame> _game;
};

// Rows of the maker's games, filled in list order from each delivery (a shorter list fills the first rows).
class VuvodCrossList : public platform::Behaviour {
public:
    std::vector<platform::Ref<VuvodCrossSceneObject>> items;

    // Listener of CrossPromotionState::SuccessGamesEvent.
    void HandleGames(const std::optional<VuvodGameList>& games);
    void Deserialize(platform::SceneReader& reader) override;
    void Awake() override;
    void OnEnable() override;
};

// An empty component kept for scene content that names it.
class VuvodCrossGameMeshName : public platform::Behaviour {};

}  // namespace Brackenfold::CrossPromotion
