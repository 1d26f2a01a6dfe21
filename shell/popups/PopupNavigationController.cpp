/*
 * Keeps the open popups on a stack and moves popup objects between that stack, the cache of
 * reusable ones and fresh template copies. A fetch takes a popup out of the cache or instantiates
 * one, pushing or presenting opens it on the stack, and a pop closes it and puts a cached one
 * back. The single pops share PopTop, which refuses while the top popup animates, and AfterPop,
 * which reopens the popup below or reports an empty stack. The back key and the privacy prompts go
 * through the same push and pop.
 */
#include "shell/popups/PopupNavigationController.h"

#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "shell/popups/AnalyticsSink.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/DialogueMenus.h"

namespace Brackenfold::CentrilizedManager {

namespace {
void StoreScreen(const char* key, std::string_view name) { platform::Preferences::SetString(key, name); }
}  // namespace

void PopupNavigationController::Init() {
    if (!BeginInit()) return;
    // ReturnToCache looks at this memory type to decide whether a closed popup may be reused, so
    // the popups are marked before the first one is fetched. References that are already gone are
    // skipped.
    for (auto& cached : _cachedPopups) {
        if (!cached) continue;
        cached->memoryType = MemoryPopupType::Cached;
        cached->controller = this;
    }
    _canv = platform::Engine::Get().FindObjectOfType<platform::Canvas>();
}

// Init marks only the popups read here, so the list has to be filled before it runs.
void PopupNavigationController::Deserialize(platform::SceneReader& reader) { reader.ReadRefs("_cachedPopups", _cachedPopups); }

// ---- fetching ----

NavigationItem* PopupNavigationController::FindCached(const std::type_info& type, const std::string& name) const {
    for (const auto& cached : _cachedPopups) {
        NavigationItem* item = cached.Get();
        // typeid of the dereferenced pointer gives the dynamic type, so asking for a base class
        // does not find a derived popup.
        if (item && typeid(*item) == type && item->gameObject()->Name() == name) return item;
    }
    return nullptr;
}

// Removes the match from the cache, so a popup in use cannot be handed out twice. A null name
// accepts the first popup of the type, whatever its object is called.
NavigationItem* PopupNavigationController::TakeCached(const std::type_info& type, const std::string* name) {
    for (auto it = _cachedPopups.begin(); it != _cachedPopups.end(); ++it) {
        NavigationItem* item = it->Get();
        if (!item || typeid(*item) != type) continue;
        if (name && item->gameObject()->Name() != *name) continue;
        // The erase invalidates the iterator, so the loop must end here; item was read beforehand
        // and stays usable.
        _cachedPopups.erase(it);
        return item;
    }
    return nullptr;
}

// Instantiates a template under this controller's transform. The getter decides whether the copy
// holds the requested kind, and callers static_cast the result on the strength of that.
NavigationItem* PopupNavigationController::CreateCopy(const std::string& name, bool logMissing, ComponentGetter component) {
    const std::string path = PopupPath + name;
    auto* original = platform::Resources::Exists(path) ? platform::Resources::Load<platform::GameObjectTemplate>(path) : nullptr;
    if (!original) {
        if (logMissing) platform::Log::Error("There's no popup called " + name + " on resources", Name());
        return nullptr;
    }
    platform::GameObject* copy = platform::Instantiate(original, transform(), false);
    if (!copy) return nullptr;
    NavigationItem* item = component(copy);
    if (!item) {
        platform::Log::Error("[PopupNavigationController] The popup template " + path + " has no popup of the requested kind.", Name());
        // Without this the unusable copy would stay in the scene as a child of the controller.
        Object::Destroy(copy);
        return nullptr;
    }
    // A disposable popup is turned away by ReturnToCache, so a later request makes a new copy.
    item->memoryType = MemoryPopupType::Disposable;
    item->controller = this;
    return item;
}

NavigationItem* PopupNavigationController::Activate(NavigationItem* item) {
    if (item) item->gameObject()->SetActive(true);
    return item;
}

// ---- the stack ----

void PopupNavigationController::PushNavigationItem(NavigationItem* item) {
    if (!item) {
        platform::Log::Error("[PopupNavigationController] A missing popup cannot be pushed.", Name());
        return;
    }
    // This must come before the item joins the stack, because afterwards Top() is the new popup
    // and it would save itself.
    if (NavigationItem* below = Top()) below->Save();
    _navigationStack.emplace_back(item);
    if (!item->gameObject()->activeInHierarchy()) item->gameObject()->SetActive(true);
    item->Open();
    item->CountTimeStarts();
    OnAnyPopupOpened.Raise();
    StoreScreen(CurrentVisitedScreenKey, NavigationItem::PopupName(item->gameObject()));
}

// Unlike a push, this neither saves the popup below, raises OnAnyPopupOpened nor stores a screen
// name. It pairs with PopPresentedNavigationItem, which accordingly does not reopen the popup
// below.
void PopupNavigationController::PresentNavigationItem(NavigationItem* item) {
    if (!item) {
        platform::Log::Error("[PopupNavigationController] A missing popup cannot be presented.", Name());
        return;
    }
    _navigationStack.emplace_back(item);
    if (!item->gameObject()->activeInHierarchy()) item->gameObject()->SetActive(true);
    item->Open();
    item->CountTimeStarts();
}

// The top popup taken off the stack, unless there is none or it is still animating. Popups destroyed
// behind the controller's back are dropped first.
NavigationItem* PopupNavigationController::PopTop() {
    // Only dead references are dropped here, so a stack holding nothing else becomes empty and the
    // pop returns null without any event.
    std::erase_if(_navigationStack, [](const platform::Ref<NavigationItem>& item) { return !item; });
    NavigationItem* top = Top();
    if (!top || top->animating) return nullptr;
    _navigationStack.pop_back();
    return top;
}

void PopupNavigationController::ReturnToCache(NavigationItem* item) {
    if (item->memoryType != MemoryPopupType::Cached) return;
    // Guards against a second entry for the same popup, which would let two fetches return one
    // object.
    const bool present = std::any_of(_cachedPopups.begin(), _cachedPopups.end(), [item](const auto& c) { return c.Get() == item; });
    if (!present) _cachedPopups.emplace_back(item);
}

void PopupNavigationController::PopNavigationItem() {
    NavigationItem* top = PopTop();
    if (!top) return;
    StoreScreen(LastVisitedScreenKey, NavigationItem::PopupName(top->gameObject()));
    // The popup is back in the cache before its close animation ends, so it can be fetched and
    // pushed again while still closing.
    ReturnToCache(top);
    top->CountTimeEnds();
    top->Close();
    AfterPop(true);
}

// The popup below a pushed one was hidden and shows again; with none left, everything is closed.
void PopupNavigationController::AfterPop(bool reopenBelow) {
    if (NavigationItem* below = Top()) {
        if (reopenBelow) below->ReOpen();
        return;
    }
    OnAllPopupsClosed.Raise();
    StoreScreen(CurrentVisitedScreenKey, MainScreenName);
}

void PopupNavigationController::PopPresentedNavigationItem() {
    NavigationItem* top = PopTop();
    if (!top) return;
    ReturnToCache(top);
    top->CountTimeEnds();
    top->Close();
    AfterPop(false);
}

// Skips only the closing animation: PopTop still refuses a top popup that is animating. No viewing
// time is counted and no last screen is stored.
void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    NavigationItem* top = PopTop();
    if (!top) return;
    ReturnToCache(top);
    top->CloseWithoutWaitingForAnimation();
    AfterPop(true);
}

// Empties the stack from the top down without asking whether a popup is animating. With
// reportClosed the event is raised and the main screen stored, even for a stack that was empty;
// without it, each popup's name is stored as the last visited screen, so the bottom one remains.
void PopupNavigationController::EmptyStack(bool reportClosed) {
    bool first = true;
    while (!_navigationStack.empty()) {
        platform::Ref<NavigationItem> popped = _navigationStack.back();
        _navigationStack.pop_back();
        NavigationItem* item = popped.Get();
        if (!item) continue;
        if (!reportClosed) StoreScreen(LastVisitedScreenKey, NavigationItem::PopupName(item->gameObject()));
        // The ones below the top are hidden already.
        if (first) item->Close();
        first = false;
        // Close may already have destroyed the popup, and the Ref shows that where the raw pointer
        // cannot.
        if (!popped) continue;
        // Hidden popups get no Close here, so disposable ones have to be destroyed explicitly.
        if (item->memoryType == MemoryPopupType::Disposable) Object::Destroy(item->gameObject());
        else ReturnToCache(item);
    }
    if (reportClosed) AfterPop(false);
}

void PopupNavigationController::CloseAll() { EmptyStack(true); }

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() { EmptyStack(false); }

NavigationItem* PopupNavigationController::GetPopupIfIsOnTop(std::string_view popupName) const {
    NavigationItem* top = Top();
    // Compares the object's own name, so a copy made from a template matches only with its
    // "(Clone)" suffix.
    return top && top->gameObject()->Name() == popupName ? top : nullptr;
}

// ---- privacy prompts ----

void PopupNavigationController::PushPrompt(std::string_view popupName, void (PopupNavigationController::*onAccept)(),
                                           void (PopupNavigationController::*onCancel)()) {
    // Raises OnAllPopupsClosed before the prompt is looked up, so the stack ends up empty even if
    // the prompt does not exist.
    CloseAll();
    auto* prompt = GetPopup<ConfirmationPopup>(popupName);
    if (!prompt) return;
    // The callbacks can outlive this controller; the Ref turns a late button press into a no-op.
    platform::Ref<PopupNavigationController> self(this);
    prompt->SetOnAccept([self, onAccept] { if (self) (self.Get()->*onAccept)(); });
    prompt->SetOnCancel([self, onCancel] { if (self) (self.Get()->*onCancel)(); });
    PushNavigationItem(prompt);
}

void PopupNavigationController::GetGDPRPopup() {
    PushPrompt("GDPR_OptOut", &PopupNavigationController::PopNavigationItem, &PopupNavigationController::PopNavigationItem);
}

void PopupNavigationController::GetCCPAPopup() {
    PushPrompt("CCPA_OptOut", &PopupNavigationController::PopNavigationItem, &PopupNavigationController::PopNavigationItem);
}

void PopupNavigationController::GetIOS14Popup() {
    PushPrompt("IOS14PopUp", &PopupNavigationController::AcceptIOS14Prompt, &PopupNavigationController::DenyIOS14Prompt);
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    platform::Preferences::SetInt("HasiOS14PopupSent", 1);
    // With iOSpromptText at 2 the event is "iOS14_PopUp_2_AUTHORIZED".
    AnalyticsSink::SendEvent("iOS14_PopUp_" + std::to_string(iOSpromptText) + "_AUTHORIZED");
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    // The refusal event has an en dash (U+2013) before the number.
    AnalyticsSink::SendEvent("iOS14_PopUp\u2013" + std::to_string(iOSpromptText) + "_Denied");
    platform::Preferences::SetString("AppTrackingAskAgain", platform::DateTime::Now().ToString());
}

// ---- back key ----

namespace {
// Starts at -1 so that no frame counts as taken before the first TakeBackKey.
int64_t backKeyTakenFrame = -1;
}  // namespace

void PopupNavigationController::TakeBackKey() { backKeyTakenFrame = platform::Time::frameCount(); }

void PopupNavigationController::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Escape) || !AllowBackButton) return;
    // Works only if TakeBackKey ran earlier in the same frame than this Update; the mark lapses by
    // itself on the next frame.
    if (backKeyTakenFrame == platform::Time::frameCount()) return;
    OnBackKey();
}

// Handles one press in order of priority: an active dialogue menu blocks it, an open popup
// receives it, and only an empty stack leads to the quit question.
void PopupNavigationController::OnBackKey() {
    if (!menuDialog) {
        if (platform::GameObject* found = platform::GameObject::Find("MenuDialog")) {
            // The press that first finds this object ends here; later presses skip the search
            // while the reference is alive.
            menuDialog = found;
            return;
        }
    }
    menuDialogs.clear();
    bool dialogueOpen = false;
    for (platform::Behaviour* dialog : DialogueMenus::FindAll()) {
        menuDialogs.emplace_back(dialog);
        dialogueOpen = dialogueOpen || dialog->gameObject()->activeInHierarchy();
    }
    if (dialogueOpen) return;
    if (IsAnyPopupOpen()) {
        // If the top popup is animating, the pop does nothing and the press is still used up, so
        // the quit question never lands on top of it.
        PopNavigationItem();
        return;
    }
    auto* exit = GetPopup<ConfirmationPopup>(AppExitPopupName);
    if (!exit) return;
    platform::Ref<PopupNavigationController> self(this);
    exit->SetOnAccept([] { platform::Engine::Get().Quit(); });
    exit->SetOnCancel([self] { if (self) self->PopNavigationItem(); });
    PushNavigationItem(exit);
}

NH_REGISTER_COMPONENT(PopupNavigationController);
NH_STATIC_INIT([] {
    using C = PopupNavigationController;
    // The registered names are plain strings, so renaming a method in C++ leaves the name it is
    // looked up by unchanged.
    platform::ComponentRegistry::RegisterMethod<C>("PopupNavigationController", "PopNavigationItem", &C::PopNavigationItem);
    platform::ComponentRegistry::RegisterMethod<C>("PopupNavigationController", "PopPresentedNavigationItem", &C::PopPresentedNavigationItem);
    platform::ComponentRegistry::RegisterMethod<C>("PopupNavigationController", "CloseAll", &C::CloseAll);
});

}  // namespace Brackenfold::CentrilizedManager
