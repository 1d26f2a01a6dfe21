/*
 * Turns a press and release on a rich-text label into an opened address. Awake finds the label and
 * the camera used for hit tests; OnPointerDown remembers the link under the pointer, and
 * OnPointerUp acts only if the same link is there at release. The link's id has to pass
 * IsOpenableAddress before it goes to UrlOpener. LateUpdate keeps the hovered link current between
 * those events.
 */
#include "shell/ui/LinkOpener.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "shell/ui/UrlOpener.h"

NH_REGISTER_COMPONENT(LinkOpener);

void LinkOpener::Awake() {
    textLabel = GetComponent<platform::RichText>();
    mainCamera = platform::Camera::main();
    platform::Canvas* canvas = platform::Canvas::Of(gameObject());
    // An overlay canvas is drawn straight in screen space, so its hit test takes no camera.
    // Otherwise the canvas's own camera takes precedence over the main one.
    if (canvas && canvas->rootCanvas()->renderMode() == platform::RenderMode::ScreenSpaceOverlay) mainCamera = nullptr;
    else if (canvas && canvas->worldCamera()) mainCamera = canvas->worldCamera();
}

int LinkOpener::GetLinkIndex() const {
    if (!textLabel) return -1;
    const platform::Vector3 pointer = platform::Input::mousePosition();
    return platform::TextUtilities::FindIntersectingLink(textLabel.Get(), {pointer.x, pointer.y}, mainCamera.Get());
}

bool LinkOpener::IsOpenableAddress(const std::string& address) {
    std::string lower;
    for (char c : address) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The length test is strict, so a bare scheme fails: "mailto:" has 7 characters and an address
    // needs at least 8.
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (lower.size() > scheme.size() && lower.starts_with(scheme)) return true;
    return false;
}

void LinkOpener::OnPointerDown(platform::PointerEventData&) {
    pressedLinkIndex = GetLinkIndex();
    if (pressedLinkIndex != -1) hoveredLinkIndex = pressedLinkIndex;
}

void LinkOpener::OnPointerUp(platform::PointerEventData&) {
    const int index = GetLinkIndex();
    // Without the -1 test, a press and release both beside the links would match each other, and
    // -1 would then be used as an index.
    if (index != -1 && index == pressedLinkIndex && textLabel) {
        const std::string& address = textLabel->links()[static_cast<size_t>(index)].linkId;
        if (IsOpenableAddress(address)) {
            usedLinks[index] = true;
            Fennmoor::Framework::UI::UrlOpener::Open(address);
        } else {
            platform::Log::Warning("[LinkOpener] The link \"" + address + "\" is not a web or mail address; it was not opened.");
        }
    }
    // Cleared on refused and mismatched releases too, so a later release cannot pair with an old
    // press.
    pressedLinkIndex = -1;
}

void LinkOpener::LateUpdate() { hoveredLinkIndex = GetLinkIndex(); }
