// SaveManager.h stands alone: saving and reading engine values (a colour, a position) through its typed
// variables compiles with no other include, the JSON library included.
#include "core/save/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using Brackenfold::VuvodFramework::SaveManager;

// Never called: compiling it is the test.
[[maybe_unused]] void SaveEngineValues() {
    SaveManager::SetPersistentVariable("Settings:Tint", platform::Color(1, 0, 0, 1));
    SaveManager::SetPersistentVariable("Settings:Spot", platform::Vector3(1, 2, 3));
    (void)SaveManager::GetPersistentVariable("Settings:Tint", platform::Color());
    (void)SaveManager::GetPersistentVariable("Settings:Spot", platform::Vector3());
}

TEST(SaveManagerHeader, EngineValuesSaveWithTheHeaderAlone) { SUCCEED(); }

}  // namespace
