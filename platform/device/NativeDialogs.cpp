#include "platform/device/NativeDialogs.h"

#include <mutex>

#include "platform/system/Log.h"

namespace platform::device {
namespace {
struct Shown {
    NativeDialog dialog;
    std::vector<std::function<void()>> actions;
};
std::mutex gMutex;
std::vector<Shown> gDialogs;
std::vector<Toast> gToasts;
int gNextId = 1;

int Add(NativeDialog d, std::vector<std::function<void()>> actions) {
    std::lock_guard lock(gMutex);
    d.id = gNextId++;
    Log::Info("[NativeDialogs] Dialog \"" + d.title + "\": " + d.message);
    gDialogs.push_back(Shown{std::move(d), std::move(actions)});
    return gDialogs.back().dialog.id;
}
}  // namespace

int NativeDialogs::ShowOneButton(const std::string& title, const std::string& message, const std::string& button,
                                 std::function<void()> onButton) {
    return Add(NativeDialog{0, title, message, {button}, true}, {std::move(onButton)});
}

int NativeDialogs::ShowTwoButtons(const std::string& title, const std::string& message, const std::string& firstButton,
                                  const std::string& secondButton, std::function<void()> onFirst, std::function<void()> onSecond) {
    return Add(NativeDialog{0, title, message, {firstButton, secondButton}, true}, {std::move(onFirst), std::move(onSecond)});
}

void NativeDialogs::ShowToast(const std::string& text, ToastLength length) {
    std::lock_guard lock(gMutex);
    gToasts.push_back(Toast{text, length});
}

std::vector<NativeDialog> NativeDialogs::Dialogs() {
    std::lock_guard lock(gMutex);
    std::vector<NativeDialog> out;
    for (const auto& s : gDialogs) out.push_back(s.dialog);
    return out;
}

std::optional<NativeDialog> NativeDialogs::OpenDialog() {
    std::lock_guard lock(gMutex);
    for (auto it = gDialogs.rbegin(); it != gDialogs.rend(); ++it)
        if (it->dialog.open) return it->dialog;
    return std::nullopt;
}

bool NativeDialogs::Press(int dialogId, int buttonIndex) {
    std::function<void()> action;
    {
        std::lock_guard lock(gMutex);
        auto it = std::find_if(gDialogs.begin(), gDialogs.end(), [&](const Shown& s) { return s.dialog.id == dialogId; });
        if (it == gDialogs.end() || !it->dialog.open || buttonIndex < 0 ||
            buttonIndex >= static_cast<int>(it->actions.size()))
            return false;
        it->dialog.open = false;
        action = it->actions[buttonIndex];
    }
    if (action) action();
    return true;
}

bool NativeDialogs::PressOpen(int buttonIndex) {
    auto open = OpenDialog();
    return open && Press(open->id, buttonIndex);
}

std::vector<Toast> NativeDialogs::Toasts() {
    std::lock_guard lock(gMutex);
    return gToasts;
}

void NativeDialogs::Reset() {
    std::lock_guard lock(gMutex);
    gDialogs.clear();
    gToasts.clear();
    gNextId = 1;
}

}  // namespace platform::device
