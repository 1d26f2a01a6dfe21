#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::device {

enum class ToastLength { Short, Long };

struct Toast {
    std::string text;
    ToastLength length = ToastLength::Short;
};

// A native dialog as the player sees it: nothing is drawn; tests read it and press its buttons.
struct NativeDialog {
    int id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // one or two, in the order given
    bool open = true;
};

// A native date or time picker as the player sees it. A date picker opens on year, month and day, a
// time picker on hour and minute.
struct NativePicker {
    enum class Kind { Date, Time };
    int id = 0;
    Kind kind = Kind::Date;
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0;
    bool open = true;
};

// The phone platform's native one- and two-button dialogs and short and long toasts. Dialogs stay open
// until a button is pressed (Press); the button's action then runs on the main thread.
class NativeDialogs {
public:
    static int ShowOneButton(const std::string& title, const std::string& message, const std::string& button,
                             std::function<void()> onButton);
    static int ShowTwoButtons(const std::string& title, const std::string& message, const std::string& firstButton,
                              const std::string& secondButton, std::function<void()> onFirst, std::function<void()> onSecond);
    static void ShowToast(const std::string& text, ToastLength length = ToastLength::Short);
    // The date and time pickers: a picked value runs the callback on the main thread; closing the picker
    // without a choice runs nothing.
    static int ShowDatePicker(int year, int month, int day, std::function<void(int year, int month, int day)> onPicked);
    static int ShowTimePicker(int hour, int minute, std::function<void(int hour, int minute)> onPicked);

    // ---- for tests ----
    static std::vector<NativeDialog> Dialogs();    // every dialog shown, in order
    static std::optional<NativeDialog> OpenDialog();  // the newest one still open
    // Presses a button (0 first) of the dialog, closing it and running its action; false when the
    // dialog is not open or has no such button.
    static bool Press(int dialogId, int buttonIndex);
    static bool PressOpen(int buttonIndex);
    static std::vector<Toast> Toasts();
    // The newest picker still open.
    static std::optional<NativePicker> OpenPicker();
    // Answers the open picker of that kind, closing it; false (it stays open) when none is open or the
    // date or time does not exist.
    static bool PickDate(int year, int month, int day);
    static bool PickTime(int hour, int minute);
    // Closes the open picker without a choice; false when none is open.
    static bool CancelPicker();
    static void Reset();
};

}  // namespace platform::device
