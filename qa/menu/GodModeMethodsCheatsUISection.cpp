/*
 * Shows either the list of cheat classes or a list of cheats, as rows created under methodsContent
 * and recorded in _rows. Awake takes the cheats and derives the class names from them, and
 * OnEnable then draws the class list. Opening a class, returning and filtering all clear the rows
 * and build them again. OnClass carries the state between these: it limits the filter to the open
 * class and tells which view comes back once the filter is emptied.
 */
#include "qa/menu/GodModeMethodsCheatsUISection.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/TextCase.h"
#include "qa/menu/MethodUIElement.h"
#include "qa/menu/SectionRows.h"

namespace VuvodFramework::Cheats {

NH_REGISTER_COMPONENT(GodModeMethodsCheatsUISection);

void GodModeMethodsCheatsUISection::Awake() {
    // The base subscribes to the manager's result notification; without this call the section
    // would pass none of it on.
    CheatsUISection::Awake();
    if (filterText) Listen(filterText->onValueChanged(), [this](const std::string& value) { OnChangeFilter(value); });
    if (filterClear) Listen(filterClear->onClick(), [this] { OnClearFilter(); });
    methods = CheatMethodInvoker::GetAllCheatMethods();
    Class.clear();
    for (const CheatMethodInfo& m : methods)
        if (std::find(Class.begin(), Class.end(), m.ClassName()) == Class.end()) Class.push_back(m.ClassName());
}

void GodModeMethodsCheatsUISection::OnEnable() {
    SetReturnButton("< Return", false);
    // Bound to the enabled time, because OnEnable runs again whenever the section is chosen and a
    // lasting listener would be added each time.
    if (returnFromClass) ListenWhileEnabled(returnFromClass->onClick(), [this] { OnReturnButtonClick(); });
    AddAllClasses();
}

void GodModeMethodsCheatsUISection::SetReturnButton(const std::string& label, bool interactable) {
    if (!returnFromClass) return;
    if (auto* text = SectionRows::Label(returnFromClass->gameObject(), 0)) text->SetText(label);
    returnFromClass->SetInteractable(interactable);
}

void GodModeMethodsCheatsUISection::ClearRows() { SectionRows::Clear(_rows); }

void GodModeMethodsCheatsUISection::AddAllClasses() {
    ClearRows();
    // The old rows are already gone here, so a missing template or container leaves an empty list.
    if (!classTemplate || !methodsContent) return;
    for (size_t i = 0; i < Class.size(); ++i) {
        platform::GameObject* row = platform::Instantiate(classTemplate.Get(), methodsContent->transform());
        if (!row) continue;
        _rows.emplace_back(row);
        if (auto* label = SectionRows::Label(row, 0)) label->SetText(Class[i]);
        // The handler holds a Ref and checks it, so a click after the section is gone does
        // nothing. The captured index stays right because Class is filled only in Awake.
        if (auto* button = row->GetComponent<platform::Button>())
            button->onClick().AddListener([self = platform::Ref<GodModeMethodsCheatsUISection>(this), index = static_cast<int>(i)] {
                if (self) self->OnOpenClass(index);
            });
    }
}

void GodModeMethodsCheatsUISection::AddMethodRow(const CheatMethodInfo& method) {
    if (!methodTemplate || !methodsContent) return;
    auto* row = platform::InstantiateAs<MethodUIElement>(methodTemplate.Get(), methodsContent->transform());
    if (!row) return;
    // Recorded so that the next ClearRows covers the row and the filter counts it towards its
    // limit.
    _rows.emplace_back(row->gameObject());
    row->Initialize(method);
}

void GodModeMethodsCheatsUISection::OnOpenClass(int index) {
    // An index outside Class, such as -1 for a name not found, leaves the view and OnClass as they
    // were.
    if (index < 0 || index >= static_cast<int>(Class.size())) return;
    OnClass = index;
    SetReturnButton("< Return from \"" + Class[static_cast<size_t>(index)] + "\"", true);
    ClearRows();
    for (const CheatMethodInfo& m : methods)
        if (m.ClassName() == Class[static_cast<size_t>(index)]) AddMethodRow(m);
}

void GodModeMethodsCheatsUISection::OnReturnButtonClick() {
    // Must come before OnClearFilter: emptying the filter text runs OnChangeFilter with an empty
    // value, which would open the class again if OnClass still named it.
    OnClass = -1;
    SetReturnButton("< Return", false);
    AddAllClasses();
    OnClearFilter();
}

void GodModeMethodsCheatsUISection::OnClearFilter() {
    // The redraw comes from the change this raises, through OnChangeFilter.
    if (filterText) filterText->SetText("");
    if (filterClear) filterClear->gameObject()->SetActive(false);
}

void GodModeMethodsCheatsUISection::OnChangeFilter(const std::string& value) {
    // An empty filter brings back the view it had replaced: with three classes, OnClass 1 opens
    // the second one again and -1 shows the class list.
    if (value.empty()) {
        if (ClassOpen()) OnOpenClass(OnClass);
        else AddAllClasses();
        if (filterClear) filterClear->gameObject()->SetActive(false);
        return;
    }
    if (filterClear) filterClear->gameObject()->SetActive(true);
    ClearRows();
    const std::string key = platform::ToLowerInvariant(value);
    // Both sides are lowered, so "GIVES" finds "Gives an amount". It is a plain substring search,
    // without wildcards or separate words.
    auto holds = [&](const std::string& text) { return platform::ToLowerInvariant(text).find(key) != std::string::npos; };
    for (const CheatMethodInfo& m : methods) {
        // The rows were cleared above, so the size counts the matches shown so far. Once 15 are in
        // place, later matches are left out.
        if (_rows.size() >= MaxFilterRows) break;
        if (ClassOpen() && m.ClassName() != Class[static_cast<size_t>(OnClass)]) continue;
        if (holds(m.MethodName()) || holds(m.ClassName()) || holds(m.MethodDescription())) AddMethodRow(m);
    }
}

void GodModeMethodsCheatsUISection::Deserialize(platform::SceneReader& r) {
    CheatsUISection::Deserialize(r);
    r.Read("OnClass", OnClass);
    r.ReadRef("methodsContent", methodsContent);
    r.ReadAsset("classTemplate", classTemplate);
    r.ReadAsset("methodTemplate", methodTemplate);
    r.ReadRef("filterText", filterText);
    r.ReadRef("filterClear", filterClear);
    r.ReadRef("returnFromClass", returnFromClass);
}

}  // namespace VuvodFramework::Cheats
