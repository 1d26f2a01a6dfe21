#pragma once
#include <map>
#include <string>
#include <vector>

#include "economy/products/CurrencyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace platform {
class CanvasGroup;
class ParticleSystem;
}  // namespace platform
namespace Fennmoor::View {
class UIRoulette;
}

namespace Fennmoor::Nookhaven {
class CharacterData;
class ProductsCatalogData;
class StaffTeamController;
}  // namespace Fennmoor::Nookhaven

namespace Fennmoor::Nookhaven::View {

class ButtonPurchase;

// The hotel's staff team; null before the hotel and its workers are there.
StaffTeamController* CurrentStaffTeam();

// The staff recruitment popup: its price button spends gems at the staff team's price; a spend hires a
// member drawn at random among those still locked at once (so a close mid-spin or a quit keeps both the
// gems' worth and the hire), then the roulette spins and reveals the member; another hire in the same
// opening costs the discounted price. The back key and the popup's input are off while it spins.
//
// Scene data: {"type": "RecruitStaffView", "_purchaseButton", "_roulette", "_screenGroup", "_disccountIndicator",
// "_txtEffect", "_sparks": paths, "_emptyStaff": character asset, "_defaultLabel": "???", "_effectLabel": key,
// "_rouletteLoopSfx": "Roulette_SFX", "_rewardSfx": "Level_Up_VKR"}. Each roulette slot holds a tile.
class RecruitStaffView : public platform::Behaviour {
public:
    void OnPurchaseSucceeded(CurrencyType currency);
    void OnSpinCompleted(platform::GameObject* slot);
    CharacterData* SelectedStaff() const { return _selectedStaff.Get(); }
    bool IsSpinning() const { return _spinning; }

    void OnEnable() override;
    void OnDisable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void SetPurchaseButton(double amount);
    void ShowEmptySlots();
    void ShowPurchaseButtonWhileStaffLeft();

    platform::Ref<ButtonPurchase> _purchaseButton;
    platform::Ref<CharacterData> _emptyStaff;
    platform::Ref<Fennmoor::View::UIRoulette> _roulette;
    platform::Ref<platform::CanvasGroup> _screenGroup;
    platform::Ref<platform::GameObject> _disccountIndicator;
    std::string _defaultLabel = "???";
    std::string _effectLabel;
    platform::Ref<platform::TextGraphic> _txtEffect;
    platform::Ref<platform::ParticleSystem> _sparks;
    platform::Ref<CharacterData> _selectedStaff;
    std::string _rouletteLoopSfx = "Roulette_SFX";
    std::string _rewardSfx = "Level_Up_VKR";
    bool _spinning = false;
};

// The price of the next hire. Scene data: {"type": "StaffCostDisplayer", "_txtCost": path}.
class StaffCostDisplayer : public platform::Behaviour {
public:
    void OnStatUpdated(const std::string& key, double amount);
    void OnEnable() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void WriteCost();
    platform::Ref<platform::TextGraphic> _txtCost;
};

// The chance of each skill tier in the next draw, among the staff still locked. Tiers take the texts in the
// order the catalog first shows them; a tier beyond the texts is skipped (logged).
//
// Scene data: {"type": "StaffProbabilityView", "_txtRankings": [paths], "_staffCatalog": catalog asset}.
class StaffProbabilityView : public platform::Behaviour {
public:
    static std::string GetPercentageString(int members, int remaining);
    void Refresh();

    void OnEnable() override { Refresh(); }
    void Deserialize(platform::SceneReader& reader) override;

private:
    std::vector<platform::Ref<platform::TextGraphic>> _txtRankings;
    std::map<float, platform::Ref<platform::TextGraphic>> _txtIndexedRankings;
    platform::Ref<ProductsCatalogData> _staffCatalog;
};

}  // namespace Fennmoor::Nookhaven::View
