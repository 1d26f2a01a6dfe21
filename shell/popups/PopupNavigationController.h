#pragma once
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/patterns/TypeName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/system/Event.h"
#include "platform/ui/Canvas.h"
#include "shell/popups/NavigationItem.h"
#include "shell/startup/VuvodToolManager.h"

namespace Brackenfold::CentrilizedManager {

// The stack of open popups, reached through Vuvod::PopUp(); the top one is the one the player sees and
// touches. A popup is pushed (the one below hides until the top closes) or presented as an overlay (the
// one below stays visible). Popups come from the scene's cache of reusable ones, or as fresh copies of the
// templates under "Popups/" (destroyed when they close). Every frame it answers the back key: it closes
// the top popup, or with none open asks whether to quit.
class PopupNavigationController : public VuvodToolManager {
public:
    // Resource folder of popup templates.
    static constexpr const char* PopupPath = "Popups/";
    // Cleared by other subsystems while the back key must do nothing.
    static inline bool AllowBackButton = true;
    // A panel above the popups that answered this frame's back key marks the frame, so the same press
    // does not also close the popup under it.
    static void TakeBackKey();
    // The variant number put into the tracking-prompt analytics events.
    static inline int iOSpromptText = 0;
    // Raised when a pop leaves the stack empty, and by every CloseAll.
    static inline platform::Event<> OnAllPopupsClosed;
    // Raised after every push.
    static inline platform::Event<> OnAnyPopupOpened;

    static constexpr const char* CurrentVisitedScreenKey = "Current_Visited_Screen";
    static constexpr const char* LastVisitedScreenKey = "Last_Visited_Screen";
    static constexpr const char* MainScreenName = "Main";
    static constexpr const char* AppExitPopupName = "AppExitPopup";

    // Marks the scene's cached popups as this controller's; remembers the scene's first canvas.
    void Init() override;

    platform::Canvas* Canvas() const { return _canv.Get(); }

    // A popup of exactly type T: taken from the cache, else a copy of "Popups/" + T's name; null when
    // there is no such template. The popup's object is active.
    template <typename T>
    T* GetPopup() {
        NavigationItem* item = TakeCached(typeid(T), nullptr);
        if (!item) item = CreateCopy(Fennmoor::Framework::Utilities::Patterns::ShortTypeName<T>(), false, ComponentOf<T>);
        return static_cast<T*>(Activate(item));
    }
    // A popup of exactly type T whose object is named `gameObjectName`; null (logged) without a template.
    template <typename T>
    T* GetPopup(std::string_view gameObjectName) {
        const std::string name(gameObjectName);
        NavigationItem* item = TakeCached(typeid(T), &name);
        if (!item) item = CreateCopy(name, true, ComponentOf<T>);
        return static_cast<T*>(Activate(item));
    }
    // The cached popup of exactly type T named `gameObjectName`, left in the cache and as it is; or null.
    template <typename T>
    T* GetPopupReference(std::string_view gameObjectName) const {
        return static_cast<T*>(FindCached(typeid(T), std::string(gameObjectName)));
    }

    void PushNavigationItem(NavigationItem* item);
    void PresentNavigationItem(NavigationItem* item);
    void PopNavigationItem();
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    bool IsAnyPopupOpen() const { return !_navigationStack.empty(); }
    int NavigationStackCount() const { return static_cast<int>(_navigationStack.size()); }
    bool IsPopupEnabled(std::string_view popupName) const { return GetPopupIfIsOnTop(popupName) != nullptr; }
    NavigationItem* GetPopupIfIsOnTop(std::string_view popupName) const;
    NavigationItem* Top() const { return _navigationStack.empty() ? nullptr : _navigationStack.back().Get(); }
    const std::vector<platform::Ref<NavigationItem>>& CachedPopups() const { return _cachedPopups; }

    // The privacy prompts: each closes every popup, then pushes its confirmation when it exists.
    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    using ComponentGetter = NavigationItem* (*)(platform::GameObject*);
    template <typename T>
    static NavigationItem* ComponentOf(platform::GameObject* object) {
        return object->GetComponent<T>();
    }
    NavigationItem* FindCached(const std::type_info& type, const std::string& name) const;
    NavigationItem* TakeCached(const std::type_info& type, const std::string* name);
    NavigationItem* CreateCopy(const std::string& name, bool logMissing, ComponentGetter component);
    static NavigationItem* Activate(NavigationItem* item);
    NavigationItem* PopTop();
    void ReturnToCache(NavigationItem* item);
    void AfterPop(bool reopenBelow);
    void EmptyStack(bool reportClosed);
    void OnBackKey();
    void PushPrompt(std::string_view popupName, void (PopupNavigationController::*onAccept)(),
                    void (PopupNavigationController::*onCancel)());

    std::vector<platform::Ref<NavigationItem>> _cachedPopups;
    std::vector<platform::Ref<NavigationItem>> _navigationStack;  // top last
    platform::Ref<platform::Canvas> _canv;
    platform::Ref<platform::GameObject> menuDialog;
    // The dialogue layer's menu dialogs found at the last back-key press.
    std::vector<platform::Ref<platform::Behaviour>> menuDialogs;
};

}  // namespace Brackenfold::CentrilizedManager
