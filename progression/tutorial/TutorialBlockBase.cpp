/*
 * Connects a scene component to the manager's tutorial block with the same key. Awake subscribes,
 * and the manager block's events then call the virtual OnTrigger and OnFinish. BasicTutorialBlock
 * adds objects shown between those two calls and an OK button that finishes the key.
 */
#include "progression/tutorial/TutorialBlockBase.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/ui/Selectable.h"
#include "progression/tutorial/TutorialManager.h"

NH_REGISTER_COMPONENT_AS(Brackenfold::BasicTutorialBlock, "BasicTutorialBlock");

namespace Brackenfold {

TutorialBlock* TutorialBlockBase::Block() const { return TutorialManager::GetBlock(key); }

void TutorialBlockBase::Awake() {
    TutorialBlock* block = Block();
    // Without a block for the key, the component stays in place with no listeners.
    if (!block) return;
    if (block->Finished()) {
        platform::Object::Destroy(gameObject());
        return;
    }
    platform::Ref<TutorialBlockBase> self(this);
    // This event belongs to the manager's block; the component's own onTrigger is a different one,
    // filled in Deserialize.
    _triggerListener = block->onTrigger.Subscribe([self] {
        if (self) self->OnTrigger();
    });
    _finishListener = block->onFinish.Subscribe([self] {
        if (self) self->OnFinish();
    });
}

void TutorialBlockBase::Deserialize(platform::SceneReader& r) {
    r.Read("key", key);
    r.ReadEvent("onTrigger", onTrigger);
    r.ReadEvent("onFinish", onFinish);
}

void BasicTutorialBlock::Awake() {
    TutorialBlockBase::Awake();
    // The button is optional; without one, the key has to be finished from elsewhere.
    if (okButton) _okListener = okButton->onClick().AddListener(this, &BasicTutorialBlock::OnOkButtonPress);
}

// Finishes through the manager and leaves hiding the objects to OnFinish.
void BasicTutorialBlock::OnOkButtonPress() { TutorialManager::Finish(key); }

void BasicTutorialBlock::OnTrigger() {
    TutorialBlockBase::OnTrigger();
    for (const auto& o : objectsToShow)
        if (o) o->SetActive(true);
}

void BasicTutorialBlock::OnFinish() {
    TutorialBlockBase::OnFinish();
    for (const auto& o : objectsToShow)
        if (o) o->SetActive(false);
}

void BasicTutorialBlock::Deserialize(platform::SceneReader& r) {
    TutorialBlockBase::Deserialize(r);
    r.ReadRef("okButton", okButton);
    r.ReadRefs("objectsToShow", objectsToShow);
}

}  // namespace Brackenfold
