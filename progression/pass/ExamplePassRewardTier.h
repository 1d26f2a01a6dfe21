#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Image;
class Sprite;
class TextGraphic;
}  // namespace platform

namespace Brackenfold::PassSystem {

class ExamplePassPopup;

// One tier row of the example pass popup: its level, and on each track the reward's picture and amount
// (gems when it gives hard currency, else coins) with its ready and claimed markers; the premium track is
// locked while premium is. Tapping a reward claims it; tapping the locked premium reward asks to buy it.
//
// Scene data: {"type": "ExamplePassRewardTier", "_levelText": text, "_coinSprite", "_gemSprite": sprite
// paths, and for "_base..." and "_premium...": "Icon" (Image), "Amount" (text), "Ready", "Claimed"
// (objects), "Button"; "_premiumLock": object}.
class ExamplePassRewardTier : public platform::Behaviour {
public:
    void Setup(int index, ExamplePassPopup* owner);
    void OnBaseRewardClicked();
    void OnPremiumRewardClicked();
    int Index() const { return _index; }

    void Deserialize(platform::SceneReader& reader) override;

private:
    struct Track {
        platform::Ref<platform::Image> icon;
        platform::Ref<platform::TextGraphic> amount;
        platform::Ref<platform::GameObject> ready;
        platform::Ref<platform::GameObject> claimed;
        platform::Ref<platform::Button> button;
    };
    void ShowTrack(Track& track, bool premium);
    void Claimed(Track& track);
    static void SetActive(const platform::Ref<platform::GameObject>& object, bool active);

    platform::Ref<platform::TextGraphic> _levelText;
    platform::Ref<platform::Sprite> _coinSprite;
    platform::Ref<platform::Sprite> _gemSprite;
    Track _base;
    Track _premium;
    platform::Ref<platform::GameObject> _premiumLock;
    platform::Ref<ExamplePassPopup> _owner;
    int _index = -1;
    bool _listening = false;
};

}  // namespace Brackenfold::PassSystem
