/*
 * Turns one cheat method into a row with an editor per parameter, and runs the method with the
 * values typed there. Initialize must come before OnSave, as it stores the method and builds the
 * editors that OnSave reads. The static LastPressed is shared by the rows, which keeps one panel
 * open at a time.
 */
#include "qa/menu/MethodUIElement.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace VuvodFramework::Cheats {

NH_REGISTER_COMPONENT(MethodUIElement);

void MethodUIElement::Awake() {
    if (auto* own = GetComponent<platform::Button>()) Listen(own->onClick(), [this] { OnClickOption(); });
    if (Apply) Listen(Apply->onClick(), [this] { OnSave(); });
}

void MethodUIElement::Initialize(const CheatMethodInfo& method) {
    cheat = method;
    if (description) description->SetText(method.MethodDescription());
    if (title) title->SetText(method.MethodName());
    Parameters.clear();
    if (!parameterTemplate || !MethodsContainer) return;
    platform::Transform* container = MethodsContainer->transform();
    for (const CheatMethodInfo::ParameterInfo& p : method.Parameters()) {
        // A new row starts as the last child and is then moved one place up. With one fixed child
        // the first row makes two children and goes to index 0, the second makes three and goes to
        // index 1.
        auto* row = platform::InstantiateAs<ParameterUIElement>(parameterTemplate.Get(), container);
        if (!row) continue;
        Parameters.emplace_back(row);
        // After the earlier parameters and before the container's last child.
        row->transform()->SetSiblingIndex(static_cast<int>(container->Children().size()) - 2);
        row->Initialize(p.Type(), p.Name());
    }
}

void MethodUIElement::OnClickOption() {
    if (LastPressed.Get() == this) CloseOption();
    else OpenOption();
}

void MethodUIElement::OpenOption() {
    // Closes the earlier panel before LastPressed is overwritten, since afterwards nothing would
    // lead back to it.
    if (LastPressed && LastPressed->ExtraPanel) LastPressed->ExtraPanel->SetActive(false);
    if (ExtraPanel) ExtraPanel->SetActive(true);
    LastPressed = this;
    // Opening resets the editors, so values left from an earlier visit are not run by mistake.
    OnCancel();
}

void MethodUIElement::CloseOption() {
    LastPressed.Reset();
    if (ExtraPanel) ExtraPanel->SetActive(false);
}

void MethodUIElement::OnCancel() {
    for (const auto& p : Parameters)
        if (p) p->ResetValues();
}

// Gathers every value before the call, so one missing or unreadable value means the cheat does not
// run at all.
void MethodUIElement::OnSave() {
    std::vector<platform::MethodArg> args;
    std::vector<std::string> declared;
    for (size_t i = 0; i < Parameters.size(); ++i) {
        if (!Parameters[i]) return;
        std::optional<platform::MethodArg> value = Parameters[i]->GetObjectValue();
        if (!value) return;
        args.push_back(std::move(*value));
        // Kept in step with args, one entry per value; the type name is empty if there are more
        // editors than parameters.
        declared.push_back(i < cheat.Parameters().size() ? cheat.Parameters()[i].InternalType() : std::string());
    }
    platform::Ref<MethodUIElement> self(this);  // a cheat may close the menu
    CheatMethodInvoker::Invoke(CheatMethodInvokeInfo(cheat.ClassGUID(), cheat.MethodGUID(), args, declared));
    if (self) OnCancel();
}

void MethodUIElement::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("title", title);
    reader.ReadRef("description", description);
    reader.ReadAsset("parameterTemplate", parameterTemplate);
    reader.ReadRef("MethodsContainer", MethodsContainer);
    reader.ReadRef("Apply", Apply);
    reader.ReadRef("ExtraPanel", ExtraPanel);
}

}  // namespace VuvodFramework::Cheats
