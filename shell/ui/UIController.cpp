/*
 * Keeps the open screens in a list ordered from back to front and drives their opening, refocusing
 * and closing. Opening activates a screen's object, opens it, tells the former top that it lost
 * the focus and then adds the newcomer; closing removes a screen and refocuses whatever is on top
 * afterwards. Screens can change the stack themselves while they are activated or closed, so it is
 * read again after such calls. Entries of destroyed screens may linger, so lookups skip them and
 * opening or closing drops them first.
 */
#include "shell/ui/UIController.h"

#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Input.h"
#include "shell/ui/UIDefaultScreen.h"

namespace Fennmoor::Framework::UI {

NH_REGISTER_COMPONENT(UIController);

namespace {
void RequireScreen(const UIScreen* screen) {
    if (!screen) throw std::invalid_argument("You need to assign a screen");
}
}  // namespace

UIScreen* UIController::GetLastOpenScreen() const {
    for (auto it = _openScreens.rbegin(); it != _openScreens.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

bool UIController::HasScreensCovering() const {
    for (const auto& s : _openScreens)
        if (s && s->IsOverScreen()) return true;
    return false;
}

bool UIController::IsScreenOpen(const UIScreen* screen) const {
    if (!screen) return false;
    for (const auto& s : _openScreens)
        if (s.Get() == screen) return true;
    return false;
}

void UIController::DropDestroyed() {
    std::erase_if(_openScreens, [](const platform::Ref<UIScreen>& s) { return !s; });
}

bool UIController::Remove(const UIScreen* screen) {
    for (auto it = _openScreens.begin(); it != _openScreens.end(); ++it)
        if (it->Get() == screen) {
            _openScreens.erase(it);
            return true;
        }
    return false;
}

void UIController::BringToFront(UIScreen* screen) {
    // Later siblings are drawn over earlier ones, so the top of the stack has to be the last
    // sibling.
    if (platform::Transform* t = screen->ReparentTarget()) t->SetAsLastSibling();
}

void UIController::OpenScreen(UIScreen* screen) {
    RequireScreen(screen);
    DropDestroyed();
    if (screen->CloseScreensBehind()) {
        // Asked before the others are closed, so that a refusal leaves the stack as it was.
        if (!screen->CanBeOpen()) return;
        CloseAllCurrentScreens();
        screen->gameObject()->SetActive(true);
        // A screen that opens itself when enabled is on the stack already.
        if (IsScreenOpen(screen)) return;
        screen->Open();
        BringToFront(screen);
    } else {
        UIScreen* top = GetLastOpenScreen();
        if (IsScreenOpen(screen)) {
            if (screen != top) FocusOpenScreen(screen);
            return;
        }
        // A permanent top refuses to close without being busy, so it is exempt; otherwise nothing
        // could open above it.
        if (top && !top->IsPermanent() && !top->CanBeClosed()) return;  // the top is busy fading
        if (!screen->CanBeOpen()) return;
        screen->gameObject()->SetActive(true);
        if (IsScreenOpen(screen)) return;
        if (!screen->Open()) return;
        BringToFront(screen);
        // A top that closes when behind leaves the stack here and refocuses the screen below it.
        if (!screen->IsPopUp() && top) top->ScreenOutFocus();
    }
    // Added only after the old top has been told. If that top closes itself, the refocusing must
    // find the screen below it, not the newcomer.
    _openScreens.emplace_back(screen);
    ScreenFocused.Raise(screen);
}

void UIController::FocusOpenScreen(UIScreen* screen) {
    if (!screen || !IsScreenOpen(screen)) return;
    // Taken out here and added again at the end, which moves it to the top: focusing home in
    // [home, shop] gives [shop, home]. A screen that is already showing is not told of the focus,
    // but ScreenFocused is raised either way.
    Remove(screen);
    if (!screen->IsShowing()) {
        screen->gameObject()->SetActive(true);
        screen->ScreenOnFocus();
    }
    BringToFront(screen);
    _openScreens.emplace_back(screen);
    ScreenFocused.Raise(screen);
}

void UIController::CloseScreen(UIScreen* screen) {
    RequireScreen(screen);
    DropDestroyed();
    if (screen->CanBeClosed()) {
        // Removed before Close, so code that runs during the closing already sees the stack
        // without it.
        Remove(screen);
        screen->Close(false);
    }
    // Also after a refused close: the screen that refused is refocused.
    if (UIScreen* top = GetLastOpenScreen()) {
        // The screen below may have been switched off when it went behind, so it is activated
        // before it gets the focus.
        top->gameObject()->SetActive(true);
        BringToFront(top);
        top->ScreenOnFocus();
        ScreenFocused.Raise(top);
    } else {
        ScreenFocused.Raise(nullptr);
    }
}

void UIController::CloseAllCurrentScreens() {
    // Goes by index from the top down, because a Close can shrink the list and would invalidate
    // iterators. If closing index 3 leaves two entries, index 2 is skipped and the loop goes on at
    // 1.
    for (int i = static_cast<int>(_openScreens.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_openScreens.size())) continue;  // closing one may close others
        // A copy, since the list element may be erased while Close runs.
        platform::Ref<UIScreen> screen = _openScreens[static_cast<size_t>(i)];
        if (!screen || screen->IsPermanent()) continue;
        // A screen that has already left the stack during Close is no problem: Remove then finds
        // nothing.
        if (screen->Close(true)) Remove(screen.Get());
    }
}

void UIController::HideScreen(UIDefaultScreen* screen) {
    if (screen) screen->Hide();
}

void UIController::Update() {
    if (!_allowBackButton || !platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
    UIScreen* top = GetLastOpenScreen();
    if (!top) return;
    // The close can still be refused, for instance during a fade; CloseScreen then merely
    // refocuses the same screen.
    if (top->AllowBackButtonClose()) CloseScreen(top);
    else top->NotifyBackButtonPressed();
}

void UIController::Deserialize(platform::SceneReader& reader) {
    SceneSingleton::Deserialize(reader);
    reader.Read("_allowBackButton", _allowBackButton);
}

}  // namespace Fennmoor::Framework::UI
