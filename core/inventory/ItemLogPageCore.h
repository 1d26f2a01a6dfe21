#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/inventory/ItemLogCore.h"
#include "core/inventory/ItemLogPageBase.h"
#include "core/inventory/ItemLogWindowCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"

namespace Brackenfold::Inventory::UI {

// A page of slots `I` in window `W`, one of a linked pair that swap places as the player drags them
// sideways (an endless carousel around the object two levels up, the carousel's centre).
//
// Scene fields: "LinkedPage", "looped", "SlotsParent", "horizontalOffset", "positionXOffset", "parentWindow".
template <typename I, typename W>
class ItemLogPageCore : public ItemLogPageBase {
    static_assert(std::is_base_of_v<ItemLogCore, I>, "the slots of a page are item log slots");

public:
    platform::Ref<ItemLogPageBase> LinkedPage;  // the other page of the pair
    bool looped = true;
    platform::Ref<platform::GameObject> SlotsParent;
    float horizontalOffset = 3;
    float positionXOffset = 1000;

    void SetParentWindow(W* p) { parentWindow = p; }
    W* ParentWindow() const { return parentWindow.Get(); }

    // The slots among the active children of SlotsParent, looked up on first use.
    const std::vector<platform::Ref<I>>& slots() {
        if (!_slotsFound) {
            _slotsFound = true;
            if (SlotsParent)
                for (I* slot : SlotsParent->template GetComponentsInChildren<I>(false)) _slots.push_back(slot);
        }
        return _slots;
    }

    // The carousel: a page that has moved past the centre by more than horizontalOffset jumps to the far
    // side of its linked page and shows the page next to it; the page at the centre becomes the main page.
    void FixedUpdate() override {
        platform::Transform* self = transform();
        platform::Transform* content = self->parent();
        platform::Transform* centre = content ? content->parent() : nullptr;
        if (!centre) return;
        const float d = self->position().x - centre->position().x;
        if (LinkedPage) {
            if (d > horizontalOffset) {
                PlaceBeside(-positionXOffset);
                MoveToPage(-1);
            } else if (d < -horizontalOffset) {
                PlaceBeside(positionXOffset);
                MoveToPage(1);
            }
        }
        W* window = ParentWindow();
        if (!window || window->mainPage == CurrentPage()) return;
        const platform::Vector3 offset = self->position() - centre->position();
        if (offset.x * offset.x + offset.y * offset.y < 1) {
            window->mainPage = CurrentPage();
            window->currentPage = this;
            OnPageChanged.Raise(window->mainPage);
            OnPageHasChenged(window->mainPage);
        }
    }

    // The headless engine keeps no unused assets to unload when a page goes away.
    void OnDisable() override {}

    // Shows the page next to the linked page's, in `Direction`.
    virtual void MoveToPage(int Direction) {
        if (LinkedPage) SetCurrentPage(LinkedPage->CurrentPage() + Direction);
        DrawItems();
    }

    // Called with the window's main page after it changes or the page is forced to another.
    virtual void OnPageHasChenged(int i) {}

    // Fills slot i with item CurrentPage × slots + i while there is one; empties the rest.
    virtual void DrawItems() {
        const auto& list = slots();
        const int64_t start = static_cast<int64_t>(CurrentPage()) * static_cast<int64_t>(list.size());
        W* window = ParentWindow();
        const int64_t total = window ? window->TotalOrderedItems() : 0;
        for (size_t i = 0; i < list.size(); ++i) {
            I* slot = list[i].Get();
            if (!slot) continue;
            const int64_t index = start + static_cast<int64_t>(i);
            // A page number below 0 (a log with no pages) shows nothing.
            if (window && start >= 0 && index < total) slot->Configure(static_cast<int>(i), static_cast<int>(start));
            else slot->DisableSlot();
        }
    }

    // Steps the page number by `Direction` (wrapping) and tells the page the window's main page.
    void ForceToPage(int Direction) {
        SetCurrentPage(CurrentPage() + Direction);
        if (W* window = ParentWindow()) OnPageHasChenged(window->mainPage);
    }

    void Deserialize(platform::SceneReader& reader) override {
        reader.ReadRef("LinkedPage", LinkedPage);
        reader.Read("looped", looped);
        reader.ReadRef("SlotsParent", SlotsParent);
        reader.Read("horizontalOffset", horizontalOffset);
        reader.Read("positionXOffset", positionXOffset);
        reader.ReadRef("parentWindow", parentWindow);
    }

protected:
    platform::Ref<W> parentWindow;
    std::vector<platform::Ref<I>> _slots;

private:
    void PlaceBeside(float offsetX) {
        platform::Vector3 p = transform()->localPosition();
        p.x = LinkedPage->transform()->localPosition().x + offsetX;
        transform()->SetLocalPosition(p);
    }
    bool _slotsFound = false;
};

}  // namespace Brackenfold::Inventory::UI
