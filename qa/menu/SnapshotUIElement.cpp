/*
 * Runs one row of the snapshot list: it shows a record's data, writes edits and the important mark
 * back to it, and reports selection to the section. Awake wires the buttons; Initialize then
 * supplies the record, fills the labels and wires the toggles. A tap opens or closes the row's
 * panel, and LastPressed, shared between rows, remembers which one is open. Opening or closing
 * switches the selected toggle, whose change event passes the row on to the section's instance.
 * Changes to the record are followed by SnapshotSystem::SaveDB.
 */
#include "qa/menu/SnapshotUIElement.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneReader.h"
#include "qa/menu/SectionRows.h"
#include "qa/menu/SnapshotCheatsUISection.h"
#include "qa/snapshots/SnapshotRestoreKeys.h"
#include "qa/snapshots/SnapshotSystem.h"

namespace VuvodFramework::Cheats {

using platform::Color;
using SectionRows::SetShown;

NH_REGISTER_COMPONENT(SnapshotUIElement);

namespace {
// The table below is indexed by the numeric value of the snapshot's type, so its entries must stay
// in the enum's order: value 1 gives Event in red.
struct Origin {
    const char* label;
    Color color;
};
// The label and its colour by origin.
constexpr Origin kOrigins[] = {
    {"Automatic", {0, 1, 1}}, {"Event", {1, 0, 0}}, {"Local", {0, 0, 0}}, {"Downloaded", {0, 1, 0}}, {"Imported", {1, 0, 1}},
};

// A label the layout leaves out is skipped.
void SetLabel(const platform::Ref<platform::TextGraphic>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void SnapshotUIElement::Awake() {
    if (auto* own = GetComponent<platform::Button>()) Listen(own->onClick(), [this] { OnClickOption(); });
    if (Edit) Listen(Edit->onClick(), [this] { OnEdit(); });
    if (Save) Listen(Save->onClick(), [this] { OnSave(); });
    if (Cancel) Listen(Cancel->onClick(), [this] { OnCancel(); });
}

// Meant to run once per row, since each call adds toggle listeners. A null record leaves the
// labels unfilled and the toggles unwired.
void SnapshotUIElement::Initialize(SnapShot::Ptr record, int /*index*/) {
    snapShot = std::move(record);
    if (!snapShot) return;
    // -1 means no server id; the row then keeps the template's state for InServer, which is only
    // ever switched on here.
    if (snapShot->IDServer() != -1) {
        SetLabel(idInServer, std::to_string(snapShot->IDServer()));
        SetShown(InServer.Get(), true);
    }
    SetLabel(auhor, snapShot->Author());
    SetLabel(date, snapShot->Timestamp().ToString());
    SetLabel(description, snapShot->Description());
    SetLabel(os, snapShot->OS());
    SetLabel(title, snapShot->Name());
    SetLabel(branch, std::to_string(snapShot->Branch()));
    // Marks the snapshot whose filename is stored as restored. A record with an empty filename is
    // never marked, even if the stored value is empty too.
    if (title && platform::Preferences::GetString(SnapshotRestoreKeys::SnapShotRestores) == snapShot->Filename() && !snapShot->Filename().empty())
        title->SetColor(RestoredColor);
    const auto origin = static_cast<int32_t>(snapShot->Type());
    // A type outside the table leaves the label as the template has it instead of reading past the
    // array.
    if (type && origin >= 0 && origin < static_cast<int32_t>(std::size(kOrigins))) {
        type->SetText(kOrigins[origin].label);
        type->SetColor(kOrigins[origin].color);
    }
    if (important) {
        // Set silently and before listening, so filling a row does not write the database.
        important->SetIsOnWithoutNotify(snapShot->Important());
        Listen(important->onValueChanged(), [this](bool on) { OnImportantChanged(on); });
    }
    if (selected) {
        // A new row starts unselected without telling the section, whose selection holds records
        // and outlives rows.
        selected->SetIsOnWithoutNotify(false);
        Listen(selected->onValueChanged(), [this](bool on) { OnSnapshotSelected(on); });
    }
    if (titleEditor) titleEditor->SetTextWithoutNotify(snapShot->Name());
    if (descriptionEditor) descriptionEditor->SetText(snapShot->Description());
}

void SnapshotUIElement::OnImportantChanged(bool value) {
    if (!snapShot) return;
    snapShot->Important(value);
    SnapshotSystem::SaveDB();
}

void SnapshotUIElement::OnEdit() {
    SetShown(Edit ? Edit->gameObject() : nullptr, false);
    // The casts give the differently typed references one pointer type for the list; absent
    // controls are skipped.
    for (platform::Component* c : {static_cast<platform::Component*>(Save.Get()), static_cast<platform::Component*>(Cancel.Get()),
                                   static_cast<platform::Component*>(titleEditor.Get()), static_cast<platform::Component*>(descriptionEditor.Get())})
        if (c) SetShown(c->gameObject(), true);
}

// Also ends a successful save and tidies up a closing row. Editors are refilled from the labels,
// not the record, so the labels must be current before this runs.
void SnapshotUIElement::OnCancel() {
    if (titleEditor) titleEditor->SetTextWithoutNotify(title ? title->text() : std::string());
    if (descriptionEditor) descriptionEditor->SetTextWithoutNotify(description ? description->text() : std::string());
    for (platform::Component* c : {static_cast<platform::Component*>(Save.Get()), static_cast<platform::Component*>(Cancel.Get()),
                                   static_cast<platform::Component*>(titleEditor.Get()), static_cast<platform::Component*>(descriptionEditor.Get())})
        if (c) SetShown(c->gameObject(), false);
    SetShown(Edit ? Edit->gameObject() : nullptr, true);
}

void SnapshotUIElement::OnSave() {
    if (snapShot) {
        const std::string newTitle = titleEditor ? titleEditor->text() : snapShot->Name();
        const std::string newDescription = descriptionEditor ? descriptionEditor->text() : snapShot->Description();
        // The labels change before OnCancel copies them back: with A edited to B, the editor ends
        // on B; in the other order it would return to A.
        SetLabel(title, newTitle);
        SetLabel(description, newDescription);
        snapShot->Name(newTitle);
        snapShot->Description(newDescription);
        SnapshotSystem::SaveDB();
    }
    OnCancel();
}

void SnapshotUIElement::OnClickOption() {
    if (LastPressed.Get() != this) {
        OpenOption();
        return;
    }
    // Raised while this row is still selected and still LastPressed; CloseOption changes both.
    SnapshotCheatsUISection::OnElementSellected.Raise(true);
    CloseOption();
}

void SnapshotUIElement::OpenOption() {
    if (selected && !selected->isOn()) selected->SetIsOn(true);
    if (LastPressed && LastPressed.Get() != this) {
        // The previous row loses its unsaved edits and its panel but stays selected, which is how
        // several snapshots come to be selected by tapping.
        LastPressed->OnCancel();
        SetShown(LastPressed->Panel.Get(), false);
    }
    SetShown(Panel.Get(), true);
    LastPressed = this;
}

void SnapshotUIElement::CloseOption() {
    if (selected && selected->isOn()) selected->SetIsOn(false);
    LastPressed.Reset();
    OnCancel();
    SetShown(Panel.Get(), false);
}

void SnapshotUIElement::OnSnapshotSelected(bool value) {
    if (SnapshotCheatsUISection::instance) SnapshotCheatsUISection::instance->SnapshotSelected(*this, value);
}

// The strings are keys in the scene data and must match it letter for letter, auhor included.
void SnapshotUIElement::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("title", title);
    reader.ReadRef("branch", branch);
    reader.ReadRef("idInServer", idInServer);
    reader.ReadRef("auhor", auhor);
    reader.ReadRef("date", date);
    reader.ReadRef("description", description);
    reader.ReadRef("version", version);
    reader.ReadRef("os", os);
    reader.ReadRef("selected", selected);
    reader.ReadRef("titleEditor", titleEditor);
    reader.ReadRef("descriptionEditor", descriptionEditor);
    reader.ReadRef("Edit", Edit);
    reader.ReadRef("Save", Save);
    reader.ReadRef("Cancel", Cancel);
    reader.ReadRef("InServer", InServer);
    reader.ReadRef("typeLabel", type);  // "type" names the component in scene data
    reader.ReadRef("important", important);
    reader.ReadRef("Panel", Panel);
}

}  // namespace VuvodFramework::Cheats
