#pragma once
#include "platform/engine/Component.h"
#include "platform/render2d/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "qa/snapshots/SnapShot.h"

namespace VuvodFramework::Cheats {

// One row of the snapshot section: the snapshot's name, branch, server id, author, date, description, os
// and origin; its selection, its importance, and a detail panel whose editors rename and describe it.
class SnapshotUIElement : public platform::Behaviour {
public:
    // Yellow: the title of the snapshot restored last.
    static constexpr platform::Color RestoredColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    platform::Ref<platform::TextGraphic> title, branch, idInServer, auhor, date, description, version, os;
    platform::Ref<platform::Toggle> selected;
    platform::Ref<platform::InputFieldBase> titleEditor, descriptionEditor;
    platform::Ref<platform::Button> Edit, Save, Cancel;
    platform::Ref<platform::GameObject> InServer;
    platform::Ref<platform::TextGraphic> type;
    platform::Ref<platform::Toggle> important;
    platform::Ref<platform::GameObject> Panel;
    SnapShot::Ptr snapShot;
    // The row whose panel was opened last.
    static inline platform::Ref<SnapshotUIElement> LastPressed;

    void Awake() override;
    void Initialize(SnapShot::Ptr snapShot, int index);
    void OnClickOption();
    void OpenOption();
    void CloseOption();
    void OnCancel();
    void OnEdit();
    void OnSave();
    void OnImportantChanged(bool value);
    void OnSnapshotSelected(bool value);

    void Deserialize(platform::SceneReader& reader) override;
};

}  // namespace VuvodFramework::Cheats
