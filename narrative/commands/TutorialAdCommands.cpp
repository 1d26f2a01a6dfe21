/*
 * Runs the flowchart commands that query and show adverts and those that drive tutorial blocks.
 * The advert commands write their results through one helper, either into a flowchart variable or
 * into the command's own field, and continue only after the results are written, because the
 * commands that follow may read them. Showing an advert clears the outputs, starts the advert and
 * usually leaves the rest to a callback that ends in one of the two Paid overloads. The tutorial
 * commands work the other way round: they continue first and act afterwards, at once or after a
 * delay.
 */
#include "narrative/commands/TutorialAdCommands.h"

#include <cmath>

#include "narrative/activities/NActivityController.h"
#include "narrative/activities/NActivityData.h"
#include "narrative/activities/NInteractionController.h"
#include "narrative/commands/VuvodCommands.h"
#include "narrative/dialogue/VuvodFlowchart.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Convert.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "progression/tutorial/TutorialManager.h"
#include "shell/popups/PlacementReward.h"
#include "shell/popups/ToolAdsManager.h"
#include "shell/startup/Vuvod.h"

namespace platform::dialogue {

NH_REGISTER_COMPONENT(AdAvailability);
NH_REGISTER_COMPONENT(PresentAd);

using Brackenfold::CentrilizedManager::ToolAdsManager;


namespace {
// An output field: its variable when it names one, else its own value.
template <typename Data, typename T>
void Assign(Flowchart* f, Data& data, T Data::*val, std::string Data::*ref, const T& value) {
    // When a variable is named, only that variable changes and the field's own value keeps what it
    // had, so a reader has to go through the flowchart's Resolve, as PresentAd does for its
    // placement. Without a flowchart the own value takes the result even if a variable is named.
    if (!(data.*ref).empty() && f) f->SetValue(data.*ref, VariableValue(value));
    else data.*val = value;
}
}  // namespace

// ---- AdAvailability ----

void AdAvailability::OnEnter() {
    ToolAdsManager* ads = ::Vuvod::Ads();
    // Stays false without a facade and for the offerwall, and is written to the output even then,
    // so a true left by an earlier check cannot linger.
    bool available = false;
    if (ads && AdMode == adType::Video) available = ads->IsAdAvaible();
    else if (ads && AdMode == adType::Interstitial) available = ads->IsInterstitialAvaible();
    Assign(GetFlowchart(), availability, &BooleanData::booleanVal, &BooleanData::booleanRef, available);
    Continue();
}

void AdAvailability::Deserialize(SceneReader& r) {
    r.Read("AdMode", AdMode);
    ReadValueData(r, "availability", availability);
    r.Read("prePlacementName", prePlacementName);
}

// ---- PresentAd ----

std::string PresentAd::AutomaticPlacementName(Flowchart* flowchart) {
    using namespace Brackenfold::NarrativeEngine;
    // The activity that owns the flowchart (its parent's, when it has one): its id, and its first character.
    Flowchart* owner = flowchart && flowchart->parentFlowchart ? flowchart->parentFlowchart.Get() : flowchart;
    // Each link of this chain may come out null, and a null is passed down to the empty result
    // below. That covers a flowchart of another class, an owner that is no interaction controller,
    // and a controller without data.
    auto* vuvod = dynamic_cast<Brackenfold::Skein::VuvodFlowchart*>(owner);
    auto* interaction = vuvod ? dynamic_cast<NInteractionControllerBase*>(vuvod->OwnerController()) : nullptr;
    NActivityController* controller = interaction ? interaction->ActivityController() : nullptr;
    NActivityData* activity = controller ? controller->Data() : nullptr;
    if (!activity) return {};
    std::string name = platform::ToString(activity->Id());
    // The type is compared by address, so it has to be the shared NActivityType::Character object
    // and not a copy. Id 42 with the first character "Mira" gives "42_Mira"; an activity of
    // another type gives plain "42".
    if (activity->Type() == &NActivityType::Character) {
        const auto* character = dynamic_cast<const NCharacterActivityData*>(activity);
        name += character && character->HasCharacters() ? "_" + character->characters.front() : "_CharacterUnnamed";
    }
    return name;
}

void PresentAd::OnEnter() {
    Flowchart* f = GetFlowchart();
    if (placementNameAuto) Assign(f, inPlacementName, &StringData::stringVal, &StringData::stringRef, AutomaticPlacementName(f));
    // The outputs are cleared before anything can fail or return early, so the commands after this
    // one never read the reward of an earlier advert as if it belonged to this one.
    Assign(f, PlacementNameReturn, &StringData::stringVal, &StringData::stringRef, std::string());
    Assign(f, RewardNameReturn, &StringData::stringVal, &StringData::stringRef, std::string());
    Assign(f, RewardReturn, &IntegerData::integerVal, &IntegerData::integerRef, 0);
    Assign(f, Completed, &BooleanData::booleanVal, &BooleanData::booleanRef, false);
    const std::string placement = f ? f->Resolve(inPlacementName) : inPlacementName.stringVal;

    ToolAdsManager* ads = ::Vuvod::Ads();
    if (!ads) {
        Log::Error("[PresentAd] " + Where() + ": no ads facade in the scene; the advert is not shown.");
        // The offerwall reports no completion on any path, so it just continues; the other kinds
        // go through Paid to record the failure.
        if (AdMode == adType::Offerwall) Continue();
        else Paid(false);
        return;
    }
    platform::Ref<PresentAd> self(this);
    // The callback may arrive after the block was stopped or the command destroyed. Without this
    // check it would write outputs and continue a flowchart that has already moved on. The lambdas
    // hold the Ref by value because OnEnter has long returned by then.
    auto still = [self] { return self && self->IsExecuting(); };
    switch (AdMode) {
        case adType::Video:
            ads->ShowVideoAd(
                [self, still](const Brackenfold::CentrilizedManager::PlacementReward& reward, bool completed) {
                    if (still()) self->Paid(reward, completed);
                },
                placement);
            return;
        case adType::Offerwall:
            // No outcome comes back here: Completed stays false and the reward outputs stay empty
            // or zero, as set above, even after the offerwall has been shown.
            ads->ShowOfferwall(Continuation());
            return;
        case adType::Interstitial:
            // The facade calls back only for an interstitial it can show.
            if (!ads->IsInterstitialAvaible()) {
                Paid(false);
                return;
            }
            ads->LoadInterstitial({}, {}, [self, still](bool completed) {
                if (still()) self->Paid(completed);
            });
            return;
    }
    // Reached only when AdMode holds a number outside the three kinds, which scene data can
    // contain; continuing keeps the flowchart from stalling.
    Continue();
}

// Ends a video advert. An empty placement name is not written, which leaves the empty string from
// OnEnter in place, while type and amount are written even for an advert that was not completed.
void PresentAd::Paid(const Brackenfold::CentrilizedManager::PlacementReward& placement, bool completed) {
    Flowchart* f = GetFlowchart();
    Assign(f, Completed, &BooleanData::booleanVal, &BooleanData::booleanRef, completed);
    if (!placement.PlacementName.empty())
        Assign(f, PlacementNameReturn, &StringData::stringVal, &StringData::stringRef, placement.PlacementName);
    Assign(f, RewardNameReturn, &StringData::stringVal, &StringData::stringRef, placement.Type);
    // The fraction is dropped toward zero before the conversion, so an amount of 2.9 is stored as
    // 2. The log line below still shows the full amount.
    Assign(f, RewardReturn, &IntegerData::integerVal, &IntegerData::integerRef, platform::ToInt32(std::trunc(placement.Amount)));
    Log::Info("Video Reward Placement: " + placement.PlacementName + " Reward: " + placement.Type + " Amount: " +
              platform::ToString(placement.Amount));
    Continue();
}

// Ends an interstitial, and also a video when there is no facade. The name and reward outputs keep
// their cleared values.
void PresentAd::Paid(bool completed) {
    Assign(GetFlowchart(), Completed, &BooleanData::booleanVal, &BooleanData::booleanRef, completed);
    Log::Info(std::string("Interstitial completed: ") + (completed ? "True" : "False"));
    Continue();
}

void PresentAd::Deserialize(SceneReader& r) {
    r.Read("AdMode", AdMode);
    r.Read("placementNameAuto", placementNameAuto);
    ReadValueData(r, "inPlacementName", inPlacementName);
    ReadValueData(r, "PlacementNameReturn", PlacementNameReturn);
    ReadValueData(r, "RewardNameReturn", RewardNameReturn);
    ReadValueData(r, "Completed", Completed);
    ReadValueData(r, "RewardReturn", RewardReturn);
}

}  // namespace platform::dialogue

// ---- tutorial commands ----

NH_REGISTER_COMPONENT(CallTutorialBlockFunction);
NH_REGISTER_COMPONENT(SetTutorialBlockState);

void CallTutorialBlockFunction::OnEnter() {
    // The flowchart is released before the call is made, so the commands that follow cannot count
    // on the tutorial function having run, least of all with a delay.
    Continue();
    if (delay != 0) Invoke([this] { CallFunction(); }, delay);
    else CallFunction();
}

void CallTutorialBlockFunction::CallFunction() {
    // The type and the method are looked up by name at the moment of the call, so after a delay it
    // is the scene of that later moment that counts.
    const platform::TypeCallResult result = platform::MethodTable::InvokeOnFirstActive(blockType, blockFunction);
    if (result == platform::TypeCallResult::Called) return;
    platform::Log::Error(platform::Format("There's no object in the scene of the type {0}", blockType));
    if (result == platform::TypeCallResult::NoSuchMethod)
        platform::Log::Error("[CallTutorialBlockFunction] " + blockType + " has no method \"" + blockFunction + "\" to call.");
}

void CallTutorialBlockFunction::Deserialize(platform::SceneReader& r) {
    r.Read("delay", delay);
    r.Read("blockType", blockType);
    r.Read("blockFunction", blockFunction);
}

void SetTutorialBlockState::OnEnter() {
    Continue();
    if (delay != 0) Invoke([this] { Apply(); }, delay);
    else Apply();
}

// A key without a block makes a trigger do nothing, with no log entry. Finishing goes through the
// manager by key instead, so no block is looked up here for it.
void SetTutorialBlockState::Apply() {
    if (state == BlockState::Finish) {
        Brackenfold::TutorialManager::Finish(key);
        return;
    }
    // Straight to the block: a block that cannot start now is not queued for later.
    if (Brackenfold::TutorialBlock* block = Brackenfold::TutorialManager::GetBlock(key)) block->Trigger();
}

void SetTutorialBlockState::Deserialize(platform::SceneReader& r) {
    r.Read("delay", delay);
    r.Read("key", key);
    r.Read("state", state);
}
