#include "narrative/dialogue/VuvodMenuDialog.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "shell/popups/DialogueMenus.h"

namespace Brackenfold::Skein {

NH_REGISTER_COMPONENT(VuvodMenuDialog);
// The popup stack's back key asks for the menu dialogs.
NH_STATIC_INIT([] {
    Brackenfold::CentrilizedManager::DialogueMenus::Install([] {
        std::vector<platform::Behaviour*> dialogs;
        for (VuvodMenuDialog* dialog : platform::Engine::Get().FindObjectsOfType<VuvodMenuDialog>(true)) dialogs.push_back(dialog);
        return dialogs;
    });
});

}  // namespace Brackenfold::Skein
