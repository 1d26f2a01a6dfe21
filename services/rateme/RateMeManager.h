#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "shell/popups/ModalPopup.h"

namespace platform {
class Button;
class CanvasGroup;
class TextGraphic;
}  // namespace platform

namespace Brackenfold::VuvodFramework {

// The rate-us prompt: a modal with a close button and the three choices (a fourth, optional one leaves
// feedback the way rating does).
class RateMeUI : public Brackenfold::CentrilizedManager::ModalWithClosePopup {
public:
    platform::Button* RemindMeLaterButton() const { return remindMeLaterButton.Get(); }
    platform::Button* RateItButton() const { return rateItButton.Get(); }
    platform::Button* DontShowAgainButton() const { return dontShowAgainButton.Get(); }
    platform::Button* LeaveFeedback() const { return leaveFeedback.Get(); }

    void Deserialize(platform::SceneReader& reader) override;

    platform::Ref<platform::Button> remindMeLaterButton;
    platform::Ref<platform::Button> rateItButton;
    platform::Ref<platform::Button> dontShowAgainButton;
    platform::Ref<platform::Button> leaveFeedback;
};

}  // namespace Brackenfold::VuvodFramework

// The warning shown before the player leaves the app (the store, a mail): on its own canvas above the
// game, it takes the back key from the popup navigation while it shows and destroys itself when closed.
class OutAppMessage : public platform::Behaviour {
public:
    platform::Ref<platform::TextGraphic> title;
    platform::Ref<platform::TextGraphic> message;
    platform::Ref<platform::Button> acceptButton;
    std::vector<platform::Ref<platform::Button>> closeButtons;
    std::string sortingLayerName = "OverUI";
    std::string url;
    std::function<void()> callback;

    static constexpr int SortingOrder = 11;

    // Accept runs `acceptCallback`; the title is set only when given.
    void SetMessageSimple(const std::string& messageString, std::function<void()> acceptCallback, const std::string& titleString = {});
    // Accept opens `urlString`, then runs `acceptCallback`.
    void SetMessage(const std::string& messageString, const std::string& urlString, std::function<void()> acceptCallback,
                    const std::string& titleString = {});
    void OnAcceptSimple();
    void OnAccept();
    void OnCancel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void SetTexts(const std::string& messageString, const std::string& titleString);
    void BindAccept(void (OutAppMessage::*action)());
};

// Decides when to ask the player to rate the game and sends the player to the store. It asks by itself at
// the end of the scene's first frame and on every resume, unless the project times it
// (`hasCustomProjectBehaviour`). Minors see the leave-the-app warning before the store opens.
class RateMeManager : public platform::Behaviour {
public:
    // The timing thresholds, in hours and launches.
    class Settings {
    public:
        int ShowFirstPromptAfterHours() const { return showFirstPromptAfterHours; }
        void SetShowFirstPromptAfterHours(int v) { showFirstPromptAfterHours = v; }
        int SuccessivePromptAfterHours() const { return successivePromptAfterHours; }
        void SetSuccessivePromptAfterHours(int v) { successivePromptAfterHours = v; }
        int SuccessivePromptAfterLaunches() const { return successivePromptAfterLaunches; }
        void SetSuccessivePromptAfterLaunches(int v) { successivePromptAfterLaunches = v; }

        int showFirstPromptAfterHours = 2;
        int successivePromptAfterHours = 6;
        int successivePromptAfterLaunches = 5;
    };

    static constexpr const char* DontShowKey = "RateManager_DontShow";
    static constexpr const char* ShowPromptAfterKey = "RateManager_ShowPrompAfter";
    static constexpr const char* PromptLastShownKey = "RateManager_PromptLastShown";
    static constexpr const char* IsFirstTimeLaunchKey = "RateManager_IsFirstTimeLaunch";
    static constexpr const char* AppUsageCountKey = "RateManager_AppUsageCount";
    static constexpr const char* VersionLastRatedKey = "RateManager_VersionLastRated";
    // The invariant culture's general date and time, as "RateManager_PromptLastShown" is written.
    static constexpr const char* StoredTimeFormat = "MM/dd/yyyy HH:mm:ss";

    Settings settings;
    platform::Ref<Brackenfold::VuvodFramework::RateMeUI> rateMeUI;
    bool hasCustomProjectBehaviour = false;
    std::string rateMePopupName = "RateUsPopup";
    std::string outAppPopupRoute;
    std::string outAppMessage;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    Brackenfold::VuvodFramework::RateMeUI* RateMeUI() const { return rateMeUI.Get(); }
    bool HasCustomProjectBehaviour() const { return hasCustomProjectBehaviour; }

    void AskForReview();
    void AskForReviewNow();
    void AskForNextReview();
    // Whether a prompt is due now; updates the stored counters and flushes them whatever the answer.
    bool CanAskForReview();
    void ShowDialog();

    void OnRemindMeLaterButtonPress();
    void OnRateItButtonPress();
    void RateWithWarning();
    void DontShowAgainButtonPress();

    bool IsFirstTimeLaunch() const;
    int GetAppUsageCount() const;
    // The stored rated version and the running one share the text before their second dot.
    bool AreCurrentAndPreviousMayorVersionEquals() const;
    // The store page rating opens on this platform.
    static std::string StoreAddress();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    bool Decide();
    void Bind(platform::Button* button, void (RateMeManager::*action)());
    std::vector<std::pair<platform::Ref<platform::Button>, platform::EventHandle>> _bindings;
};
