/*
 * Declares three sample cheats that write error lines, and a scene component that lists the
 * declared cheats and invokes one of them twice. Register enters the holder and its cheats in
 * CheatSystemUtility, and the component reads them back through CheatMethodInvoker. Both of its
 * actions refresh methodsInfo first, so neither needs the other to have run. Deserialize fills two
 * text references, and a set exportedJson silences the listing.
 */
#include "qa/cheats/TestCheatsDefinition.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "qa/cheats/CheatSystemUtility.h"

namespace VuvodFramework::Cheats::Tests {

using platform::Log;

void TestCheatsDefinition::DoSomethingA() { Log::Error("AAA"); }
void TestCheatsDefinition::DoSomethingB() { Log::Error("BBB"); }
void TestCheatsDefinition::DoSomethingWithParametersA(int integer, const std::string& text) {
    Log::Error(platform::Format("AAA with parameters int: {0}, string: {1}", integer, text));
}

void TestCheatsDefinition::Register() {
    using U = CheatSystemUtility;
    // Each cheat is tied to its holder by this text, so the same name goes to every call.
    const char* name = "TestCheatsDefinition";
    U::RegisterClass<TestCheatsDefinition>(name, {ClassGuid, "Test Cheats Class Description"});
    U::RegisterCheat<>(name, "DoSomethingA", {"8416BA85-7998-49ED-A2A2-C4D50A981F28", "Do Something A Description"}, &DoSomethingA);
    U::RegisterCheat<>(name, "DoSomethingB", {"FF902D69-69D3-4F5C-A259-EF62DD380F1A", "Do Something B Description"}, &DoSomethingB);
    // The template arguments fix the parameter types and the last list their names, both in the
    // order of the function's own parameters.
    U::RegisterCheat<int, std::string>(name, "DoSomethingWithParametersA",
                                       {"224A15E3-1B11-46D4-A023-470ACC06A238", "Do Something With Parameters A Description"},
                                       &DoSomethingWithParametersA, {{"integer"}, {"text"}});
}

void TestCheatScene::LogListing() const {
    if (exportedJson) return;
    nlohmann::json data = {{"methods", methodsInfo}};
    Log::Error(data.dump(4));
}

void TestCheatScene::GetMethodsInfo() {
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    LogListing();
}

void TestCheatScene::InvokeMethod() {
    methodsInfo = CheatMethodInvoker::GetAllCheatMethods();
    const std::vector<CheatMethodInfo>& listing = methodsInfo;
    // The cheat is picked by its position in the listing, not by its id, so it changes with the
    // registration order. Index 3 needs at least four entries.
    if (listing.size() < 4) {
        Log::Error("[TestCheatScene] Fewer than four cheats are declared; nothing to invoke.");
        return;
    }
    methodInvokeInfoA = CheatMethodInvoker::GetInvokeInfo(listing[3], {130, std::string("Hola prro")});
    methodInvokeInfoB = CheatMethodInvoker::GetInvokeInfo(listing[3], {214341, std::string("Tobug prro")});
    LogListing();
    CheatMethodInvoker::Invoke(methodInvokeInfoA);
    CheatMethodInvoker::Invoke(methodInvokeInfoB);
}

void TestCheatScene::Deserialize(platform::SceneReader& reader) {
    reader.ReadAsset("exportedJson", exportedJson);
    reader.ReadAsset("importedJson", importedJson);
}

NH_REGISTER_COMPONENT(TestCheatScene);
// Makes both actions reachable by name under the component's type. The plus turns the lambda into
// a plain function pointer.
NH_STATIC_INIT(+[] {
    platform::ComponentRegistry::RegisterMethod("TestCheatScene", "GetMethodsInfo", &TestCheatScene::GetMethodsInfo);
    platform::ComponentRegistry::RegisterMethod("TestCheatScene", "InvokeMethod", &TestCheatScene::InvokeMethod);
});

}  // namespace VuvodFramework::Cheats::Tests
