/*
 * Gathers the pointer, drag, scroll, selection, submit and cancel callbacks of the UI event
 * interfaces into one lookup by event kind. Every override hands its own kind and the event data
 * to Run, which invokes the matching entries in list order. Several entries may share a kind, and
 * an event without a matching entry does nothing.
 */
#pragma once
#include <deque>

#include "platform/engine/SceneEvent.h"
#include "platform/ui/EventData.h"

namespace platform {

// Calls the listeners bound to each kind of event on its object (scene data or code adds entries).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                     public IScrollHandler, public ISelectHandler, public IDeselectHandler,
                     public IUpdateSelectedHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct Entry {
        // A new entry answers clicks until its kind is set.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        SceneEvent<BaseEventData*> callback;
    };
    // A deque: entries stay in place while others are added (their listeners live in them).
    std::deque<Entry>& triggers() { return _triggers; }
    // Adds an entry with one listener.
    void AddListener(EventTriggerType id, std::function<void(BaseEventData*)> fn);

    // The handlers differ only in the kind they pass. Supporting a further kind takes both its
    // interface in the base list and an override here.
    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Run(EventTriggerType::Deselect, e); }
    void OnUpdateSelected(BaseEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }
    void OnSubmit(BaseEventData& e) override { Run(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Run(EventTriggerType::Cancel, e); }
    void Deserialize(SceneReader& reader) override;

private:
    // Taking the base event type lets pointer and plain events share one path. A listener that
    // needs pointer fields has to downcast, which holds only for kinds raised with
    // PointerEventData.
    void Run(EventTriggerType id, BaseEventData& e);
    // List order is call order.
    std::deque<Entry> _triggers;
};

}  // namespace platform
