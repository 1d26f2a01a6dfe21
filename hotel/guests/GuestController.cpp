/*
 * Adds to the shared guest what a paying visitor needs: zones, meals with tips, a request balloon
 * and a fright reaction. Initialize starts each life by resetting the target zone, visit list and
 * bill, then lets the base start the state machine and adjusts the speed. Zones, places and
 * activities record themselves on the guest through its setters, and SetScared later uses those
 * records to let go of them. Requests go out over the event bus and a scene event, and the answer
 * comes back through the balloon click.
 */
#include "hotel/guests/GuestController.h"

#include <cmath>

#include "core/patterns/EventBus.h"
#include "economy/characters/NormalGuestData.h"
#include "economy/currencies/EconomyManager.h"
#include "economy/recipes/RecipeData.h"
#include "hotel/events/GuestServiceEvents.h"
#include "hotel/guests/GuestVisuals.h"
#include "hotel/zones/HotelController.h"
#include "hotel/zones/ZoneManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Log.h"
#include "platform/ui/Graphic.h"

// Named with its namespace: the older guest simulation carries a guest controller of its own.
NH_REGISTER_COMPONENT_AS(Wadewell::GuestController, "Wadewell.GuestController");

namespace Wadewell {

using namespace platform;
using Fennmoor::Nookhaven::CurrencyType;
using Fennmoor::Nookhaven::EconomyManager;
using Fennmoor::Nookhaven::NormalGuestData;
using Fennmoor::Nookhaven::RecipeData;

namespace {
// Where a tip's coins fly from, above the guest.
constexpr float kTipHeight = 0.5f;

// The skill values at the product's current upgrade level (null when it has no levels, logged there).
const Fennmoor::Nookhaven::Data::SkillData* CurrentSkill(Fennmoor::Nookhaven::Data::UpgradeData& upgrade) {
    // The result points into the level data and is not owned by the caller.
    auto* level = upgrade.GetCurrentLevelData();
    return level ? &level->SkillData() : nullptr;
}
}  // namespace

// Hides the base accessor, which is not virtual: a call through a BaseGuestController pointer
// still gets the character unfiltered.
NormalGuestData* GuestController::CharacterData() const { return dynamic_cast<NormalGuestData*>(_characterData.Get()); }

ZoneManager* GuestController::CurrentZone() const { return _currentZone.Get(); }
ZoneManager* GuestController::TargetZone() const { return _targetZone.Get(); }
void GuestController::SetTargetZone(ZoneManager* zone) { _targetZone = zone; }

// Zones whose reference is no longer set are left out, so the result can be shorter than the
// stored list.
std::vector<ZoneManager*> GuestController::VisitedZones() const {
    std::vector<ZoneManager*> zones;
    for (const auto& zone : _visitedZones)
        if (zone) zones.push_back(zone.Get());
    return zones;
}

void GuestController::RegisterVisitedZone(ZoneManager* zone) {
    _currentZone = zone;
    // Repeat visits are not merged: a zone entered twice is listed twice.
    _visitedZones.emplace_back(zone);
}

void GuestController::SetStateArriving() {
    if (IGuestStateMachine* machine = StateMachine()) machine->SetStateArriving();
}

void GuestController::SetStateLeaveLodgery() {
    if (IGuestStateMachine* machine = StateMachine()) machine->SetStateLeaveLodgery();
}

void GuestController::Initialize(ZoneManager* currentZone) {
    // Target and lists are reset before the base call because that call runs the state machine,
    // which would otherwise start with those of the previous life.
    _targetZone = currentZone;
    _visitedZones.clear();
    _currentRecipes.clear();
    BaseGuestController::Initialize(currentZone);
    NormalGuestData* guest = CharacterData();
    const float effect = guest ? guest->GetEffectValue(NormalGuestData::Effect::IncreasedMovingSpeed) : 0.0f;
    // Must follow the base call, which sets the plain default speed. With a default of 3 and an
    // effect of 0.5 the guest walks at 3 x 1.5 = 4.5; without normal guest data the effect is 0.
    if (Wadewell::Navigator* navigator = Navigator()) navigator->SetSpeed(_defaultSpeed * (1 + effect));
    if (_characterData) {
        auto& upgrade = _characterData->UpgradeData();
        upgrade.SetCurrentProgress(upgrade.CurrentProgress() + 1);
    }
    _isScared = false;
}

void GuestController::SetEating(RecipeData* food, Fennmoor::Nookhaven::CharacterData* staff) {
    if (!food) {
        Log::Error("[GuestController] " + Name() + " was served no food; the bill and the pose stay as they are.", Name());
        return;
    }
    // The food is billed before the tip is worked out, so it counts even without staff or when
    // either skill is missing.
    _currentRecipes.emplace_back(food);
    if (staff) {
        const auto* recipeSkill = CurrentSkill(food->UpgradeData());
        const auto* staffSkill = CurrentSkill(staff->UpgradeData());
        if (recipeSkill && staffSkill) {
            // Rounded before the multiplier, half to even.
            double tip = std::nearbyint(recipeSkill->Amount() * staffSkill->Percentage());
            NormalGuestData* guest = CharacterData();
            const float multiplier = guest ? guest->GetEffectValue(NormalGuestData::Effect::TipsMultiplier) : 0.0f;
            // An effect of 0 or less means no multiplier, not no tip. Amount 5 at 0.5 gives 2.5,
            // rounded to 2, and a multiplier of 2 pays 4; multiplying first would pay 5.
            tip *= multiplier > 0 ? multiplier : 1.0f;
            Vector3 from = transform()->position();
            from.y += kTipHeight;
            EconomyManager::Instance()->AddCurrencyFromParticles(tip, from, CurrencyType::SoftCurrency, true);
        }
    }
    if (GuestVisuals* visuals = VisualsFor("SetEating")) visuals->SetEating(food);
}

void GuestController::SetAtCampfire() { Pose(&GuestVisuals::SetAtCampfire, "SetAtCampfire"); }

void GuestController::SetMarshamllowBurning() { Pose(&GuestVisuals::SetMarshmallowBurning, "SetMarshmallowBurning"); }

void GuestController::RequestInteraction(BalloonAction balloonAction, Sprite* icon) {
    if (_balloon) _balloon->SetActive(true);
    // A null icon leaves the one from the last request in place.
    if (icon && _balloonIcon) _balloonIcon->SetSprite(icon);
    _balloonAction = std::move(balloonAction);
    _isRequestingInteraction = true;
    // Published after the action and flag are stored, so a listener that answers at once finds the
    // new request complete.
    Fennmoor::Patterns::EventBus::EventBus::Instance().PublishEvent(this, VisitorInteractionRequested(this));
    InteractionRequested.Invoke();
}

void GuestController::OnBallonClicked() {
    // A copy: the action may ask for the next interaction, which replaces the stored one.
    if (BalloonAction action = _balloonAction) action(this);
    if (_balloon) _balloon->SetActive(false);
    _isRequestingInteraction = false;
    // Raised for each answer, even when no action is stored.
    InteractionReceived.Invoke();
}

void GuestController::HideInteraction() {
    if (_balloon) _balloon->SetActive(false);
    // The action stays stored, and InteractionReceived is not raised.
    _isRequestingInteraction = false;
}

void GuestController::SetScared() {
    _isScared = true;
    // The activity is ended before the place is released, and both while the guest still holds its
    // references to them.
    if (IGuestActivity* activity = CurrentActivity()) activity->ForceFinishActivity(this);
    if (IGuestPlace* place = CurrentPlace()) place->ReleaseGuest(this);
    Pose(&GuestVisuals::SetScared, "SetScared");
    // Set before the hotel is told, so a guest sent out from that call already runs. The
    // moving-speed effect is left out: a default of 3 gives 6.
    if (Wadewell::Navigator* navigator = Navigator()) navigator->SetSpeed(_defaultSpeed * 2);
    Fennmoor::Nookhaven::HotelController::Instance()->GuestCompletedZone(this);
}

void GuestController::OnContactBegin(Collider2D* other) {
    BaseGuestController::OnContactBegin(other);
    // Comes after the base call, whose idle pose would otherwise replace the scared look.
    if (_isScared) Pose(&GuestVisuals::SetScared, "SetScared");
}

void GuestController::Deserialize(SceneReader& r) {
    BaseGuestController::Deserialize(r);
    r.ReadEvent("InteractionRequested", InteractionRequested);
    r.ReadEvent("InteractionReceived", InteractionReceived);
    r.ReadRef("_balloon", _balloon);
    r.ReadRef("_balloonIcon", _balloonIcon);
}

}  // namespace Wadewell
