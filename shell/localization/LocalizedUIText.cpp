/*
 * Puts a localized string on a rich-text element, optionally inside nested animation tags, and
 * gives the element the language's font and material. SetText drives it all: HasEffects decides
 * whether tags are needed, WrapInEffects builds the tagged string from the switch table and the
 * custom names, and ApplyLanguageFont takes the material index. When MaterialId is -1, that index
 * is first worked out from the element's own material and kept.
 */
#include "shell/localization/LocalizedUIText.h"

#include <array>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Log.h"
#include "shell/localization/LocalizedTexts.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LocalizedUIText);

namespace {
// The switches and their tag names, in wrapping order (each wraps the result so far).
constexpr std::array<std::pair<bool LocalizedUIText::*, const char*>, 12> kEffects{{
    {&LocalizedUIText::pendulumBool, "pend"}, {&LocalizedUIText::dangleBool, "dangle"},
    {&LocalizedUIText::fadeBool, "fade"},     {&LocalizedUIText::rainbowBool, "rainb"},
    {&LocalizedUIText::rotationBool, "rot"},  {&LocalizedUIText::bounceBool, "bounce"},
    {&LocalizedUIText::slideBool, "slide"},   {&LocalizedUIText::swingBool, "swing"},
    {&LocalizedUIText::waveBool, "wave"},     {&LocalizedUIText::increaseBool, "incr"},
    {&LocalizedUIText::shakeBool, "shake"},   {&LocalizedUIText::wiggleBool, "wiggle"},
}};

std::string Wrap(std::string_view tag, const std::string& text) {
    return "<" + std::string(tag) + ">" + text + "</" + std::string(tag) + ">";
}

// The word a material name is searched by: its second space-separated word, or the whole name.
std::string MaterialSearchWord(const std::string& name) {
    size_t space = name.find(' ');
    if (space == std::string::npos) return name;
    // For "Font Outline Blue" space is 4 and end is 12, so 7 characters from position 5 give
    // "Outline"; for "Font Outline" there is no second space and the rest of the name is taken.
    size_t end = name.find(' ', space + 1);
    return name.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
}
}  // namespace

bool LocalizedUIText::HasEffects() const {
    for (const auto& [flag, tag] : kEffects)
        if (this->*flag) return true;
    return !customTextEffects.empty();
}

// Each new tag encloses the string built so far: with the fade and wave switches on, wave ends up
// outside fade, and custom names go outside both.
std::string LocalizedUIText::WrapInEffects(std::string shown) const {
    for (const auto& [flag, tag] : kEffects)
        if (this->*flag) shown = Wrap(tag, shown);
    for (const std::string& name : customTextEffects) shown = Wrap(name, shown);
    return shown;
}

void LocalizedUIText::SetText(platform::RichText* element, const std::string& value, bool fallback) {
    if (!element) {
        platform::Log::Warning("[LocalizedUIText] \"" + (gameObject() ? gameObject()->Name() : Name()) + "\" has no text element to localize.");
        return;
    }
    const bool wrapped = HasEffects();
    // With textApply off, the tags go round the text the element already holds, and value is not
    // used.
    std::string shown = wrapped ? WrapInEffects(textApply ? value : element->text()) : value;

    Localization* settings = Localization::LoadedInstance();
    // This has to come before ApplyLanguageFont, because it reads the name of the material the
    // element has now. With no settings or no pack the index becomes 0 and is kept, so later calls
    // do not search again.
    if (fontApply && MaterialId == -1) {
        FontMaterialPack* pack = settings ? settings->FallbackFontMaterial() : nullptr;
        MaterialId = pack ? pack->GetMaterialIndex(MaterialSearchWord(element->fontSharedMaterial())) : 0;
    }
    element->UpdateFontAsset();
    if (fontApply) ApplyLanguageFont(*element, MaterialId, fallback);
    if (textApply || wrapped) element->SetText(shown);
    element->ForceMeshUpdate();
}

void LocalizedUIText::Deserialize(platform::SceneReader& r) {
    LocalizedTextComponent::Deserialize(r);
    r.Read("MaterialId", MaterialId);
    r.Read("textApply", textApply);
    r.Read("fontApply", fontApply);
    r.Read("pendulumBool", pendulumBool);
    r.Read("dangleBool", dangleBool);
    r.Read("fadeBool", fadeBool);
    r.Read("rainbowBool", rainbowBool);
    r.Read("rotationBool", rotationBool);
    r.Read("bounceBool", bounceBool);
    r.Read("slideBool", slideBool);
    r.Read("swingBool", swingBool);
    r.Read("waveBool", waveBool);
    r.Read("increaseBool", increaseBool);
    r.Read("shakeBool", shakeBool);
    r.Read("wiggleBool", wiggleBool);
    r.Read("customTextEffects", customTextEffects);
}

}  // namespace Lexmere
