#pragma once

namespace Lexmere {

// Fills the dialogue package's text table: a text id is a localization key, answered in the selected
// language; a key the index lacks has no text (the package then keeps its own).
void InstallDialogueTextTable();

}  // namespace Lexmere
