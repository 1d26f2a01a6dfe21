#pragma once
#include <vector>

#include "core/inventory/ItemLogPageCore.h"
#include "core/inventory/ItemLogWindowCore.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/system/Event.h"
#include "platform/ui/Selectable.h"

namespace Brackenfold::Inventory::UI {

// A paged item log window: pages `P` of slots `I`, arrow buttons that turn every page, and a token that
// marks the main page on a row of page circles. `W` is the concrete window class.
//
// Scene fields: "pages", "PageCircles", "PageIndexToken", "dragger", "leftArrow", "rightArrow".
template <typename P, typename I, typename W>
class ItemLogGridWindow : public ItemLogWindowCore {
public:
    std::vector<platform::Ref<P>> pages;
    std::vector<platform::Ref<platform::Transform>> PageCircles;
    platform::Ref<platform::Transform> PageIndexToken;
    // The object of the paging drag component (the shell's UIDragger), which drags the pages itself.
    platform::Ref<platform::GameObject> dragger;
    platform::Ref<platform::Button> leftArrow;
    platform::Ref<platform::Button> rightArrow;
    bool isInitialized = false;

    void Awake() override { Configure(); }

    void Start() override {
        if (leftArrow) _leftClick = leftArrow->onClick().AddListener([this] { OnLeftArrow(); });
        if (rightArrow) _rightClick = rightArrow->onClick().AddListener([this] { OnRightArrow(); });
    }

    void OnEnable() override {}

    void OnDestroy() override {
        for (platform::EventHandle& h : _pageListeners) h.Disconnect();
        _pageListeners.clear();
        if (leftArrow) leftArrow->onClick().RemoveListener(_leftClick);
        if (rightArrow) rightArrow->onClick().RemoveListener(_rightClick);
    }

    // Once: every page reports its page changes to the page counter and gets this window as its parent.
    virtual void Configure() {
        if (isInitialized) return;
        isInitialized = true;
        for (const platform::Ref<P>& page : pages) {
            if (!page) continue;
            _pageListeners.push_back(page->OnPageChanged.Subscribe([this](int p) { UpdatePageCounter(p); }));
            page->SetParentWindow(static_cast<W*>(this));
        }
    }

    // Puts the token on circle number Page, or hides it when there is no such circle.
    virtual void UpdatePageCounter(int Page) {
        if (PageCircles.empty() || !PageIndexToken) return;
        platform::Transform* circle = Page >= 0 && Page < static_cast<int>(PageCircles.size()) ? PageCircles[Page].Get() : nullptr;
        if (!circle) {
            PageIndexToken->gameObject()->SetActive(false);
            return;
        }
        PageIndexToken->SetParent(circle, false);
        PageIndexToken->SetLocalPosition(platform::Vector3::zero());
        PageIndexToken->gameObject()->SetActive(true);
    }

    void OnLeftArrow() { TurnPages(-1); }
    void OnRightArrow() { TurnPages(1); }

    void Deserialize(platform::SceneReader& reader) override {
        reader.ReadRefs("pages", pages);
        reader.ReadRefs("PageCircles", PageCircles);
        reader.ReadRef("PageIndexToken", PageIndexToken);
        reader.ReadRef("dragger", dragger);
        reader.ReadRef("leftArrow", leftArrow);
        reader.ReadRef("rightArrow", rightArrow);
    }

private:
    void TurnPages(int direction) {
        for (const platform::Ref<P>& page : pages) {
            if (!page) continue;
            page->ForceToPage(direction);
            page->DrawItems();
        }
    }

    std::vector<platform::EventHandle> _pageListeners;
    platform::EventHandle _leftClick;
    platform::EventHandle _rightClick;
};

}  // namespace Brackenfold::Inventory::UI
