/*
 * Puts a product's name and description keys on two localized texts, either of which the scene may
 * leave out.
 */
#include "screens/catalog/NameableView.h"

#include "economy/products/ProductRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Log.h"

namespace Fennmoor::Nookhaven::View {

NH_REGISTER_COMPONENT(NameableView);

void NameableView::DisplayProperty(ICatalogable* product) {
    auto* nameable = dynamic_cast<INameable*>(product);
    // A product without a name, null included, leaves both texts as they were.
    if (!nameable) return;
    // An empty name key is only logged; it is still set below, so the title does not keep the
    // previous product's key.
    if (nameable->NameData().Name().empty())
        platform::Log::Warning("[NameableView] The product shown on \"" + gameObject()->Name() + "\" has no name key.");
    if (_localizedTitle) _localizedTitle->SetKey(nameable->NameData().Name());
    if (_txtDescription) _txtDescription->SetKey(nameable->NameData().Description());
}

void NameableView::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_localizedTitle", _localizedTitle);
    r.ReadRef("_txtDescription", _txtDescription);
}

}  // namespace Fennmoor::Nookhaven::View
