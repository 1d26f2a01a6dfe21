#pragma once
#include <string>

namespace platform {

// The platform's soft keyboard, as a model: input fields open and close it; fields that ask for it to
// be hidden (replay tools with their own keyboard) never show it.
class TouchScreenKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    static bool isSupported() { return true; }
    static bool visible();
    static const std::string& text();
    static Status status();
    // Shown for a field being edited (the field's text is the keyboard's text).
    static void Open(const std::string& text);
    static void SetText(const std::string& text);
    static void Hide(Status status = Status::Done);
    static int OpenCount();  // how many times it has been shown in this world
    static void ResetState();
};

}  // namespace platform
