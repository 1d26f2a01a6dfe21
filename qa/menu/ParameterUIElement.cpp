/*
 * Turns one typed parameter into a widget and reads it back as a call argument. Initialize must
 * run first: it stores the type name that GetObjectValue and ResetValues branch on, and shows
 * either the toggle or the text field. Each widget reference may be null, in which case that part
 * is skipped or reads as off or empty text.
 */
#include "qa/menu/ParameterUIElement.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/NumberFormat.h"

namespace VuvodFramework::Cheats {

NH_REGISTER_COMPONENT(ParameterUIElement);

namespace {
void SetPlaceholder(platform::InputFieldBase* field, const std::string& text) {
    if (auto* label = field ? dynamic_cast<platform::TextGraphic*>(field->placeholder()) : nullptr) label->SetText(text);
}
}  // namespace

// Number fields take any text: a text that is no number of the type stops the apply and stays in its field.
void ParameterUIElement::Initialize(const std::string& typeName, const std::string& name) {
    type = typeName;
    if (title) title->SetText(name);
    isBool = false;
    // The field is shown again before the type is looked at, so an element that was last set up as
    // a Boolean gets it back.
    if (noBoolParameter) noBoolParameter->gameObject()->SetActive(true);
    if (type == "Boolean") {
        isBool = true;
        if (boolParameter) boolParameter->gameObject()->SetActive(true);
        if (noBoolParameter) noBoolParameter->gameObject()->SetActive(false);
        return;
    }
    if (boolParameter) boolParameter->gameObject()->SetActive(false);
    const char* placeholder = type == "Int32" ? "int" : type == "Double" ? "double" : type == "Single" ? "float" : type == "String" ? "string" : nullptr;
    // Any other type name leaves the field visible with its text as it was; GetObjectValue ignores
    // that text.
    if (!placeholder || !noBoolParameter) return;
    noBoolParameter->SetTextWithoutNotify(type == "String" ? "" : "0");
    SetPlaceholder(noBoolParameter.Get(), placeholder);
}

std::optional<platform::MethodArg> ParameterUIElement::GetObjectValue() const {
    const std::string text = noBoolParameter ? noBoolParameter->text() : std::string();
    if (type == "Boolean") return platform::MethodArg(boolParameter && boolParameter->isOn());
    if (type == "Int32") {
        // "12" gives an int argument, while "abc" gives nullopt, which differs from the empty
        // argument at the end.
        if (auto v = platform::TryParseInt(text)) return platform::MethodArg(*v);
        return std::nullopt;
    }
    if (type == "Double") {
        if (auto v = platform::TryParseDouble(text)) return platform::MethodArg(*v);
        return std::nullopt;
    }
    if (type == "Single") {
        if (auto v = platform::TryParseFloat(text)) return platform::MethodArg(*v);
        return std::nullopt;
    }
    if (type == "String") return platform::MethodArg(text);
    return platform::MethodArg();
}

std::string ParameterUIElement::GetStringValue() const {
    // Gives the toggle's state as a word; for the other types the raw text is returned unparsed,
    // so it can be text that GetObjectValue refuses.
    if (isBool) return boolParameter && boolParameter->isOn() ? "True" : "False";
    return noBoolParameter ? noBoolParameter->text() : std::string();
}

void ParameterUIElement::ResetValues() {
    // Restores the same starting values as Initialize, without notifying listeners.
    if (type == "Boolean") {
        if (boolParameter) boolParameter->SetIsOnWithoutNotify(false);
    } else if (type == "Int32" || type == "Double" || type == "Single") {
        if (noBoolParameter) noBoolParameter->SetTextWithoutNotify("0");
    } else if (type == "String") {
        if (noBoolParameter) noBoolParameter->SetTextWithoutNotify("");
    }
}

void ParameterUIElement::Deserialize(platform::SceneReader& reader) {
    reader.ReadRef("title", title);
    reader.ReadRef("noBoolParameter", noBoolParameter);
    reader.ReadRef("boolParameter", boolParameter);
}

}  // namespace VuvodFramework::Cheats
