#pragma once
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render2d/Camera.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Text.h"

// Makes the links of a rich-text label tappable: a tap that starts and ends on the same link opens the
// link's id as an address, when it is a web (http, https) or mail (mailto) address.
class LinkOpener : public platform::Behaviour, public platform::IPointerDownHandler, public platform::IPointerUpHandler {
public:
    int HoveredLinkIndex() const { return hoveredLinkIndex; }
    int PressedLinkIndex() const { return pressedLinkIndex; }
    const std::map<int, bool>& UsedLinks() const { return usedLinks; }

    // The link under the pointer, or -1.
    int GetLinkIndex() const;
    // Whether an address may be opened from a label.
    static bool IsOpenableAddress(const std::string& address);

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void Awake() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::RichText> textLabel;
    std::map<int, bool> usedLinks;
    int hoveredLinkIndex = -1;
    int pressedLinkIndex = -1;
    platform::Ref<platform::Camera> mainCamera;
};
