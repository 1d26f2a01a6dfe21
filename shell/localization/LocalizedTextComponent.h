#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Format.h"
#include "shell/localization/ILocalize.h"
#include "shell/localization/Localization.h"
#include "shell/localization/TextAlignmentMirror.h"

namespace Lexmere {

// The base of the localized text components: a key (and format arguments) whose text fills the element of
// kind T when the component is enabled, when the key or an argument changes and on every language change;
// a left or right alignment is mirrored for the language's direction unless told to keep it.
template <typename T>
class LocalizedTextComponent : public platform::Behaviour, public ILocalize {
public:
    const std::string& Key() const { return key; }
    void SetKey(std::string value) {
        key = std::move(value);
        OnLocalize();
    }
    bool MaintainTextAlignment() const { return maintainTextAlignment; }
    void SetMaintainTextAlignment(bool value) { maintainTextAlignment = value; }
    std::vector<platform::FormatArg>& Parameters() { return parameters; }
    // Empties the arguments; the text shown stays until the next localization.
    void ClearParameters() { parameters.clear(); }
    // Appends an argument (a number, a text, any value with a text form) and localizes.
    void AddParameter(platform::FormatArg value) {
        parameters.push_back(std::move(value));
        OnLocalize();
    }

    // The element driven; an unset one is taken from the same object.
    T* TextElement() {
        if (!text && gameObject()) text = GetComponent<T>();
        return text.Get();
    }
    void SetTextElement(T* element) { text = element; }

    void OnEnable() override {
        if (Localization* settings = Localization::Instance()) settings->AddOnLocalizeEvent(*this);
    }
    void OnDestroy() override {
        if (Localization* settings = Localization::LoadedInstance()) settings->RemoveOnLocalizeEvent(*this);
    }

    void OnLocalize() override {
        std::string value = parameters.empty() ? Localization::Get(key) : Localization::GetFormat(key, parameters);
        T* element = TextElement();
        SetText(element, value, false);
        Localization* settings = Localization::LoadedInstance();
        LanguageDirection direction = settings ? settings->SelectedLanguageDirection() : LanguageDirection::LeftToRight;
        if (element && !maintainTextAlignment) UpdateAlignment(element, direction);
    }
    virtual void SetText(T* element, const std::string& value, bool fallback) = 0;
    virtual void UpdateAlignment(T* element, LanguageDirection direction) { Lexmere::UpdateAlignment(*element, direction); }

    void Deserialize(platform::SceneReader& reader) override {
        reader.ReadRef("text", text);
        reader.Read("maintainTextAlignment", maintainTextAlignment);
        reader.Read("key", key);
        std::vector<std::string> values;
        if (reader.Read("parameters", values)) parameters.assign(values.begin(), values.end());
    }

protected:
    platform::Ref<T> text;
    bool maintainTextAlignment = false;
    std::string key;
    std::vector<platform::FormatArg> parameters;
};

}  // namespace Lexmere
