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

// The phone platform's native one- and two-button dialogs and short and long toasts. Dialogs stay open
// until a button is pressed (Press); the button's action then runs on the main thread.
class NativeDialogs {
public:
    static int ShowOneButton(const std::string& title, const std::string& message, const std::string& button,
                             std::function<void()> onButton);
    static int ShowTwoButtons(const std::string& title, const std::string& message, const std::string& firstButton,
                              const std::string& secondButton, std::function<void()> onFirst, std::function<void()> onSecond);
    static void ShowToast(const std::string& text, ToastLength length = ToastLength::Short);

    // ---- for tests ----
    static std::vector<NativeDialog> Dialogs();    // every dialog shown, in order
    static std::optional<NativeDialog> OpenDialog();  // the newest one still open
    // Presses a button (0 first) of the dialog, closing it and running its action; false when the
    // dialog is not open or has no such button.
    static bool Press(int dialogId, int buttonIndex);
    static bool PressOpen(int buttonIndex);
    static std::vector<Toast> Toasts();
    static void Reset();
};

}  // namespace platform::device
