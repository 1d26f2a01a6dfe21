#pragma once

namespace Brackenfold::VuvodFramework {

// Fills the dialogue package's saved-variable port: flowchart variables of the SaveManager scope read and
// write the save's variables by address (GUID text or "collection:name"). A value crosses as the
// dialogue package's text of its type; a text that does not read as the saved variable's type is
// refused and the stored value kept.
void InstallDialogueVariables();

}  // namespace Brackenfold::VuvodFramework
