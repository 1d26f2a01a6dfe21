#pragma once
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatMethodInvoker.h"

namespace VuvodFramework::Cheats::Tests {

// The cheat system's own test holder: two plain cheats and one with parameters, each writing an error
// line. Not internal.
class TestCheatsDefinition : public CheatDefinition {
public:
    static constexpr const char* ClassGuid = "F95DD097-01B6-49FE-9173-C8303DAE263C";
    static void DoSomethingA();
    static void DoSomethingB();
    static void DoSomethingWithParametersA(int integer, const std::string& text);
    // Registers the holder and its cheats (after the framework's).
    static void Register();
};

struct ExportedCheatMethodsData {
    std::vector<CheatMethodInfo> methods;
};
struct ImportedCheatMethodsData {
    std::vector<CheatMethodInvokeInfo> methods;
};

// A scene component for trying the cheat system: lists the cheats and runs two calls of the fourth.
class TestCheatScene : public platform::Behaviour {
public:
    platform::Ref<platform::TextAsset> exportedJson;
    platform::Ref<platform::TextAsset> importedJson;
    std::vector<CheatMethodInfo> methodsInfo;
    CheatMethodInvokeInfo methodInvokeInfoA;
    CheatMethodInvokeInfo methodInvokeInfoB;

    // The listing of every cheat, logged as indented JSON when no exported text is set.
    void GetMethodsInfo();
    // Two calls of the fourth listed cheat (130, "Hola prro" and 214341, "Tobug prro"), logged and run.
    void InvokeMethod();

    void Deserialize(platform::SceneReader& reader) override;

private:
    void LogListing() const;
};

}  // namespace VuvodFramework::Cheats::Tests
