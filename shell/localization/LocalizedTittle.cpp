/*
 * Runs a one-shot coroutine from Start that waits, then puts the first sprite in the list on the
 * picture; an empty list and a null first entry both end with the picture disabled.
 */
#include "shell/localization/LocalizedTittle.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

namespace Lexmere {

NH_REGISTER_COMPONENT(LocalizedTittle);

void LocalizedTittle::Start() { StartCoroutine(ShowTitle()); }

platform::Routine LocalizedTittle::ShowTitle() {
    co_await platform::WaitForSeconds{1};
    if (!picture) co_return;
    platform::Sprite* first = Tittles.empty() ? nullptr : Tittles.front();
    if (first) picture->SetSprite(first);
    else picture->SetEnabled(false);
}

void LocalizedTittle::Deserialize(platform::SceneReader& r) { r.ReadRef("picture", picture); }

}  // namespace Lexmere
