/*
 * Records dialogs, toasts and pickers instead of drawing them, and lets a caller answer them
 * later. Showing a dialog or picker stores it with its callbacks and returns an id; a press or a
 * pick then finds the entry, marks it closed and runs the callback. One mutex guards the lists and
 * the id counter, and callbacks run after it is released. Closed entries stay in the lists until
 * Reset.
 */
#include "platform/device/NativeDialogs.h"

#include <mutex>

#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

namespace platform::device {
namespace {
// Holds one action per button at the same index. Press checks its index against the actions, so
// both lists need the same length.
struct Shown {
    NativeDialog dialog;
    std::vector<std::function<void()>> actions;
};
std::mutex gMutex;
std::vector<Shown> gDialogs;
std::vector<Toast> gToasts;
// Only the callback of the picker's own kind is given; the other stays empty.
struct ShownPicker {
    NativePicker picker;
    std::function<void(int, int, int)> onDate;
    std::function<void(int, int)> onTime;
};
std::vector<ShownPicker> gPickers;
// Dialogs and pickers share this counter, so after a dialog with id 1 a picker gets 2, and no id
// belongs to both at once.
int gNextId = 1;

int Add(NativeDialog d, std::vector<std::function<void()>> actions) {
    std::lock_guard lock(gMutex);
    // Replaces the 0 that the callers fill in. Numbering and appending under one lock keeps the
    // list in id order.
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

namespace {
int AddPicker(NativePicker p, std::function<void(int, int, int)> onDate, std::function<void(int, int)> onTime) {
    std::lock_guard lock(gMutex);
    p.id = gNextId++;
    gPickers.push_back(ShownPicker{p, std::move(onDate), std::move(onTime)});
    return p.id;
}
}  // namespace

int NativeDialogs::ShowDatePicker(int year, int month, int day, std::function<void(int, int, int)> onPicked) {
    NativePicker p;
    p.kind = NativePicker::Kind::Date;
    p.year = year;
    p.month = month;
    p.day = day;
    return AddPicker(p, std::move(onPicked), {});
}

int NativeDialogs::ShowTimePicker(int hour, int minute, std::function<void(int, int)> onPicked) {
    NativePicker p;
    p.kind = NativePicker::Kind::Time;
    p.hour = hour;
    p.minute = minute;
    return AddPicker(p, {}, std::move(onPicked));
}

namespace {
// The newest open picker (of a kind, when given); the caller holds the lock.
ShownPicker* NewestOpen(std::optional<NativePicker::Kind> kind) {
    // New pickers are appended, so the search runs from the back. The pointer refers into gPickers
    // and holds only until the list grows or is cleared, so callers must finish with it before
    // releasing the lock.
    for (auto it = gPickers.rbegin(); it != gPickers.rend(); ++it)
        if (it->picker.open && (!kind || it->picker.kind == *kind)) return &*it;
    return nullptr;
}
}  // namespace

std::optional<NativePicker> NativeDialogs::OpenPicker() {
    std::lock_guard lock(gMutex);
    ShownPicker* p = NewestOpen(std::nullopt);
    return p ? std::optional<NativePicker>(p->picker) : std::nullopt;
}

bool NativeDialogs::PickDate(int year, int month, int day) {
    std::function<void(int, int, int)> action;
    {
        std::lock_guard lock(gMutex);
        ShownPicker* p = NewestOpen(NativePicker::Kind::Date);
        // Checked before anything changes, so 30 February leaves the picker open for another
        // answer.
        if (!p || !DateTime::IsValid(year, month, day)) return false;
        p->picker.open = false;
        // Copied so that it can run once the lock is released. The mutex is not recursive: a
        // callback that opened another picker under the lock would deadlock.
        action = p->onDate;
    }
    if (action) action(year, month, day);
    return true;
}

bool NativeDialogs::PickTime(int hour, int minute) {
    std::function<void(int, int)> action;
    {
        std::lock_guard lock(gMutex);
        ShownPicker* p = NewestOpen(NativePicker::Kind::Time);
        // Times run from 0:00 to 23:59, so 24:00 is refused and the picker stays open.
        if (!p || hour < 0 || hour > 23 || minute < 0 || minute > 59) return false;
        p->picker.open = false;
        action = p->onTime;
    }
    if (action) action(hour, minute);
    return true;
}

bool NativeDialogs::CancelPicker() {
    std::lock_guard lock(gMutex);
    // Looks at both kinds: with a time picker opened over a date picker, the first cancel closes
    // the time picker and the second the date picker.
    ShownPicker* p = NewestOpen(std::nullopt);
    if (!p) return false;
    p->picker.open = false;
    return true;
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
        // Closed before the action runs, so a second press, even one made inside the action,
        // returns false and the action cannot run twice.
        it->dialog.open = false;
        action = it->actions[buttonIndex];
    }
    // A button may come without an action. Calling an empty std::function would throw, and the
    // press still counts.
    if (action) action();
    return true;
}

bool NativeDialogs::PressOpen(int buttonIndex) {
    // Both calls take the lock themselves, so it must not be held here. If the dialog closes
    // between them, Press returns false.
    auto open = OpenDialog();
    return open && Press(open->id, buttonIndex);
}

std::vector<Toast> NativeDialogs::Toasts() {
    std::lock_guard lock(gMutex);
    return gToasts;
}

void NativeDialogs::Reset() {
    std::lock_guard lock(gMutex);
    // Callbacks still waiting are dropped without running, and ids start again at 1, so an id from
    // before can come to name another dialog.
    gDialogs.clear();
    gToasts.clear();
    gPickers.clear();
    gNextId = 1;
}

}  // namespace platform::device
