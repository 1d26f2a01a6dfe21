#pragma once
#include <string>

#include "core/patterns/EventListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/progression/ITodoGuide.h"

namespace Lexmere {
class LocalizedUIText;
}

namespace Fennmoor::Nookhaven::Events::View {
struct OpenGuideRequested;
}

namespace Fennmoor::Nookhaven::View {

class DrawableView;

// The home screen's small guide: the current task's title and, by its state, its claim, its "go" or its
// progress. Hidden until the guide has a task; a click asks for the guide screen.
//
// Scene data: {"type": "GuideWidgetView", "_txtTitle", "_txtTaskProgress", "_progressBar", "_claimButton",
// "_goButton", "_widgetParent": paths}. The widget's button binds "OnGuideClicked".
class GuideWidgetView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    void OnTaskChanged(ITodoTask* task);
    void UpdateTaskData(ITodoTask* task);
    void UpdateTaskProgress(double target, double progress);
    void OnGuideClicked();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<Lexmere::LocalizedUIText> _txtTitle;
    platform::Ref<platform::TextGraphic> _txtTaskProgress;
    platform::Ref<platform::Slider> _progressBar;
    platform::Ref<platform::GameObject> _claimButton, _goButton, _widgetParent;
};

// The guide screen: the current task's description, picture, reward and progress, its claim and its "go",
// which routes to where the task is done.
//
// Scene data: {"type": "TodoGuideView", "_screen", "_txtDesription", "_txtTaskProgress", "_progressBar",
// "_barRequirement", "_checkContainer", "_drawable", "_claimButton", "_goButton", "_txtRewardAmount": paths,
// "_recruitStaffScreenName": "PopUps/RecruitStaffPopUp"}.
class TodoGuideView : public platform::Behaviour, public Patterns::EventBus::IEventPublisher {
public:
    static constexpr const char* ScreenName = "TodoGuideScreen";

    void OnOpenGuideRequested(Patterns::EventBus::IEventPublisher* publisher, const Events::View::OpenGuideRequested& message);
    void UpdateTaskData(ITodoTask* task);
    void UpdateTaskLayout();
    void UpdateTaskProgress(double target, double progress);
    void OnClaimClicked();
    void OnGoClicked();

    void Start() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    platform::Ref<platform::GameObject> _screen;
    platform::Ref<platform::TextGraphic> _txtDesription, _txtTaskProgress, _txtRewardAmount;
    platform::Ref<platform::Image> _progressBar, _barRequirement;
    platform::Ref<platform::GameObject> _checkContainer;
    platform::Ref<DrawableView> _drawable;
    platform::Ref<platform::Button> _claimButton, _goButton;
    std::string _recruitStaffScreenName = "PopUps/RecruitStaffPopUp";
};

}  // namespace Fennmoor::Nookhaven::View
