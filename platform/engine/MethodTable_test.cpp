/*
 * Checks that C++ methods and free functions can be called by owner and method name: by position,
 * by parameter name, strictly checked, on the first active object of a type, and through scene
 * bindings. The test components append to a log string what ran, so one comparison shows which
 * methods ran, in what order and with which converted arguments. Registrations outlive the test
 * that makes them, so owner and method names are shared by all the tests here. Tests that create
 * game objects open a testkit::World first.
 */
#include "platform/engine/MethodTable.h"

#include <gtest/gtest.h>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneEvent.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/World.h"

namespace platform {
namespace {

struct Till : Behaviour {
    std::string log;
    // Writes every argument into the log, so "cake x3 gift;" proves the converted values as well
    // as the call.
    void Sell(std::string item, int amount, bool gift) { log += item + " x" + std::to_string(amount) + (gift ? " gift;" : ";"); }
    void Ring() { log += "ring;"; }
};
// Adds nothing of its own: whatever runs on it is inherited from Till, while its registered type
// name differs.
struct FancyTill : Till {};
NH_REGISTER_COMPONENT(Till);
NH_REGISTER_COMPONENT(FancyTill);

TEST(MethodTableTest, CallsByPositionOrNameWithDefaults) {
    testkit::World world;
    testkit::LogCapture log;
    // The empty middle braces leave the kind unsaid; the checks on params below expect it from the
    // signature of Sell. gift is given no default, so a call that leaves it out gets false.
    MethodTable::RegisterMember("Till", "Sell", &Till::Sell, {{"item", {}, std::string("tea")}, {"amount", {}, 2}, {"gift"}});
    auto* till = GameObject::Create("Till")->AddComponent<Till>();

    EXPECT_TRUE(MethodTable::Invoke("Till", "Sell", till, {std::string("cake"), 3, true}));
    EXPECT_TRUE(MethodTable::Invoke("Till", "Sell", till, {std::string("bun")}));  // the rest default
    // item is missing and takes "tea", and 2.9 is cut to 2 rather than rounded to 3. The unknown
    // "colour" is logged but does not stop the call, which adds "tea x2 gift;".
    EXPECT_TRUE(MethodTable::InvokeNamed("Till", "Sell", till, {{"gift", true}, {"amount", 2.9}, {"colour", 1}}));
    EXPECT_EQ(till->log, "cake x3 gift;bun x2;tea x2 gift;");
    EXPECT_TRUE(log.ContainsSubstring("has no parameter \"colour\""));

    const MethodTable::Method* sell = MethodTable::Find("Till", "Sell");
    ASSERT_NE(sell, nullptr);
    ASSERT_EQ(sell->params.size(), 3u);
    EXPECT_EQ(sell->params[1].name, "amount");
    EXPECT_EQ(sell->params[1].type, ArgType::Int);
    EXPECT_EQ(sell->params[2].type, ArgType::Bool);

    // A target of another type, or no such method, is refused.
    auto* other = GameObject::Create("Other")->AddComponent<Behaviour>();
    // Running Till::Sell on an object that is no Till would be undefined behaviour, so the
    // target's real type has to be checked before the call.
    EXPECT_FALSE(MethodTable::Invoke("Till", "Sell", other));
    EXPECT_FALSE(MethodTable::Invoke("Till", "Refund", till));
}

TEST(MethodTableTest, SceneBindingsReachMethodsOfABaseType) {
    testkit::World world;
    ComponentRegistry::RegisterMethod("Till", "Ring", &Till::Ring);
    auto* fancy = GameObject::Create("Fancy")->AddComponent<FancyTill>();
    // Ring is registered under Till alone, so the lookup has to climb from FancyTill to its base.
    EXPECT_TRUE(ComponentRegistry::InvokeMethod(*fancy, "Ring", {}));
    EXPECT_EQ(fancy->log, "ring;");
}

// A binding whose component lacks the method calls nothing: not a free function of that name (a cheat),
// nor a method another component type registered with an untyped handler.
TEST(MethodTableTest, SceneBindingsNeverReachMethodsOfOtherOwners) {
    testkit::World world;
    // Static: the table keeps what registers in it after the test.
    static int cheats, untyped;
    // Statics keep their counts when the test is repeated in one process, so they are zeroed at
    // each start.
    cheats = untyped = 0;
    MethodTable::RegisterFunction<>("Cheats", "Refund", [] { ++cheats; });
    // The handler accepts any Component, so its signature cannot turn a wrong target away; only
    // the owner name it is registered under can. It counts the call and returns true in one
    // expression.
    ComponentRegistry::RegisterMethod("FancyTill", "Polish", [](Component&, const MethodArg&) { return ++untyped > 0; });
    auto* till = GameObject::Create("Till")->AddComponent<Till>();
    EXPECT_FALSE(ComponentRegistry::InvokeMethod(*till, "Refund", {}));
    EXPECT_FALSE(ComponentRegistry::InvokeMethod(*till, "Polish", {})) << "a Till is no FancyTill";
    EXPECT_EQ(cheats, 0);
    EXPECT_EQ(untyped, 0);
    auto* fancy = GameObject::Create("Fancy")->AddComponent<FancyTill>();
    // The same handler does run for its own type, so the refusals above come from the owner and
    // not from a failed registration.
    EXPECT_TRUE(ComponentRegistry::InvokeMethod(*fancy, "Polish", {}));
    EXPECT_EQ(untyped, 1);
}

// A scene binding names its component's type: it runs that type's method, or a derived type's, and never a
// method of the same name on another component of the object.
TEST(MethodTableTest, ASceneBindingRunsOnlyTheComponentTypeItNames) {
    testkit::World world;
    // Registered here too, so the test does not depend on an earlier one having run.
    ComponentRegistry::RegisterMethod("Till", "Ring", &Till::Ring);
    GameObject* counter = GameObject::Create("Counter");
    auto* till = counter->AddComponent<Till>();
    testkit::LogCapture log;
    SceneEvent<> named;
    // The object's only desk component is a Till, which does have Ring, but the binding asks for
    // FancyTill: nothing runs and the miss is logged.
    named.AddPersistentCall({counter, "FancyTill", "Ring", {}});
    named.Invoke();
    EXPECT_EQ(till->log, "") << "a Till is no FancyTill";
    EXPECT_TRUE(log.ContainsSubstring("No method \"Ring\" on FancyTill"));

    GameObject* fancyCounter = GameObject::Create("FancyCounter");
    auto* fancy = fancyCounter->AddComponent<FancyTill>();
    SceneEvent<> base;
    base.AddPersistentCall({fancyCounter, "Till", "Ring", {}});
    base.Invoke();
    EXPECT_EQ(fancy->log, "ring;") << "a FancyTill is a Till";
}

TEST(MethodTableTest, GameValuesPassByReferenceAndOnlyAsTheirOwnType) {
    struct Entry {
        std::string name;
        int sold = 0;
    };
    std::vector<std::string> calls;
    // The template arguments spell out the parameter types, references included, so the function
    // receives the caller's own Entry. The owner is a plain name with no component behind it,
    // hence the null target in the calls below.
    MethodTable::RegisterFunction<Entry&, const std::vector<double>&, int>(
        "Hooks/Counter", "OnSell", [&](Entry& e, const std::vector<double>& prices, int n) {
            e.sold += n;
            calls.push_back(e.name + ":" + std::to_string(prices.size()));
        });
    const auto* hook = MethodTable::Find("Hooks/Counter", "OnSell");
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->params[0].type, ArgType::Value);
    EXPECT_EQ(hook->params[1].type, ArgType::Value);
    EXPECT_EQ(hook->params[2].type, ArgType::Int);

    Entry lamp{"Lamp"};
    std::vector<double> prices{5, 0};
    // sold goes from 0 to 2 through the reference, and the hook records "Lamp:2", where the 2 is
    // the number of prices.
    EXPECT_TRUE(MethodTable::Invoke("Hooks/Counter", "OnSell", nullptr, {ValueRef::To(lamp), ValueRef::To(prices), 2}));
    EXPECT_EQ(lamp.sold, 2) << "the entry itself, not a copy";

    // A reference of another type, or none, calls nothing.
    std::vector<int> wrong{1};
    EXPECT_FALSE(MethodTable::Invoke("Hooks/Counter", "OnSell", nullptr, {ValueRef::To(lamp), ValueRef::To(wrong), 1}));
    // The missing prices cannot be made up: a reference parameter without an argument has nothing
    // to refer to, so the call is refused.
    EXPECT_FALSE(MethodTable::Invoke("Hooks/Counter", "OnSell", nullptr, {ValueRef::To(lamp)}));
    // Still the one entry of the first call, so neither refused call reached the hook.
    EXPECT_EQ(calls, (std::vector<std::string>{"Lamp:2"}));
}

struct LobbyDesk : Behaviour {
    std::string log;
    void Announce(std::string text, int times) { log += text + " x" + std::to_string(times) + ";"; }
};
struct HelpDesk : LobbyDesk {
    void Page() { log += "page;"; }
};
// Registered but never added to an object here, which lets the tests tell a known type without
// objects from an unknown type name.
struct Bellhop : Behaviour {};
NH_REGISTER_COMPONENT(LobbyDesk);
NH_REGISTER_COMPONENT(HelpDesk);
NH_REGISTER_COMPONENT(Bellhop);
// A base that data never creates: reached through the desks derived from it.
struct FrontDesk : Behaviour {
    std::string log;
    virtual void Ring() = 0;
};
// Ring is registered with the base's member pointer; virtual dispatch brings the call to this
// override.
struct NightDesk : FrontDesk {
    void Ring() override { log += "ring;"; }
};
NH_REGISTER_COMPONENT(NightDesk);
// RegisterBase makes the abstract type's name known for lookups and derivation checks, but gives
// no way to create one.
NH_STATIC_INIT([] {
    ComponentRegistry::RegisterBase<FrontDesk>("FrontDesk");
    MethodTable::RegisterMember("FrontDesk", "Ring", &FrontDesk::Ring);
});
NH_STATIC_INIT([] {
    MethodTable::RegisterMember("LobbyDesk", "Announce", &LobbyDesk::Announce, {{"text", {}, std::string("hello")}, {"times", {}, 1}});
    MethodTable::RegisterMember("HelpDesk", "Page", &HelpDesk::Page);
});

TEST(MethodTableTest, CallsByTypeNameReachTheFirstActiveObjectOfThatType) {
    testkit::World world;
    auto* hidden = GameObject::Create("Hidden")->AddComponent<LobbyDesk>();
    // The oldest desk is switched off, so a search by age alone would wrongly pick it.
    hidden->gameObject()->SetActive(false);
    auto* first = GameObject::Create("First")->AddComponent<LobbyDesk>();
    auto* later = GameObject::Create("Later")->AddComponent<LobbyDesk>();
    // The first made comes first even when the walk of the scene meets it later.
    first->transform()->SetParent(GameObject::Create("LastRoot")->transform());

    // 2.7 is cut to 2, giving "welcome x2;". The next call takes both defaults, and the named one
    // sets times and leaves text at "hello".
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("LobbyDesk", "Announce", {std::string("welcome"), 2.7}), TypeCallResult::Called);
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("LobbyDesk", "Announce"), TypeCallResult::Called);
    EXPECT_EQ(MethodTable::InvokeNamedOnFirstActive("LobbyDesk", "Announce", {{"times", 3}}), TypeCallResult::Called);
    EXPECT_EQ(first->log, "welcome x2;hello x1;hello x3;") << "a typed argument converts as data binding does, a missing one takes its default";
    EXPECT_EQ(hidden->log, "");
    EXPECT_EQ(later->log, "");

    // An object of a derived type is found by the base name and takes both types' methods.
    Object::DestroyImmediate(first->gameObject());
    // A deferred Destroy would leave the desks in place until the end of the frame, and the calls
    // below must find the HelpDesk instead.
    Object::DestroyImmediate(later->gameObject());
    auto* help = GameObject::Create("Help")->AddComponent<HelpDesk>();
    // Page belongs to HelpDesk although the call names LobbyDesk: the name picks the object, then
    // the object's own type decides which methods it has.
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("LobbyDesk", "Page"), TypeCallResult::Called);
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("HelpDesk", "Announce", {std::string("lost")}), TypeCallResult::Called);
    EXPECT_EQ(help->log, "page;lost x1;");

    // Each failure says which part failed, and calls nothing.
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("Concierge", "Announce"), TypeCallResult::NoSuchType);
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("Bellhop", "Announce"), TypeCallResult::NoActiveObject);
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("LobbyDesk", "Vanish"), TypeCallResult::NoSuchMethod);
    // Both the object and the method are missing here. The object is looked for first, so its
    // absence is what gets reported.
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("Bellhop", "Vanish"), TypeCallResult::NoActiveObject);
    help->gameObject()->SetActive(false);
    // Two desks still exist, but both are inactive, which counts the same as having none.
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("LobbyDesk", "Announce"), TypeCallResult::NoActiveObject);
    EXPECT_EQ(help->log, "page;lost x1;");
    EXPECT_STRNE(TypeCallResultName(TypeCallResult::NoSuchType), TypeCallResultName(TypeCallResult::NoSuchMethod));
}

TEST(MethodTableTest, ArgumentsConvertBetweenKinds) {
    // Casting an out-of-range double to int is undefined, so the conversion clamps to the largest
    // int.
    EXPECT_EQ(ArgToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(ArgToInt(std::string("42")), 42);
    // Text that is no number gives 0 rather than an error.
    EXPECT_EQ(ArgToInt(std::string("x")), 0);
    EXPECT_TRUE(ArgToBool(std::string("True")));
    EXPECT_FALSE(ArgToBool(0.0f));
    EXPECT_EQ(ArgToString(1.5), "1.5");
    EXPECT_EQ(ArgToDouble(true), 1.0);
    EXPECT_EQ(ArgToObject(MethodArg{}), nullptr);
}

// A checked call takes exactly one value of each parameter's kind; anything else is logged and calls
// nothing, and the table goes on working.
TEST(MethodTableTest, CheckedCallsRefuseAnotherCountOrKindAndGoOn) {
    testkit::World world;
    testkit::LogCapture log;
    std::vector<std::string> calls;
    // withCross defaults to true so that the empty-value case can show the difference: a checked
    // call turns an empty value into false, the kind's zero, and does not use the default.
    MethodTable::RegisterFunction<int, bool, DateTime>("Cheats/Clock", "Jump",
        [&](int hours, bool withCross, DateTime at) { calls.push_back(std::to_string(hours) + (withCross ? " cross " : " plain ") + ArgToString(at)); },
        {{"hours"}, {"withCross", {}, true}, {"at"}});
    // Shows that an exception leaving a registered function becomes a logged error and a false
    // result, and does not reach the caller.
    MethodTable::RegisterFunction<>("Cheats/Clock", "Explode", [] { throw std::runtime_error("the clock broke"); });

    const DateTime christmas(2026, 12, 25, 9, 5, 38);
    const struct {
        std::vector<MethodArg> args;
        const char* logged;  // nullptr: called
    } cases[] = {
        {{130, false, christmas}, nullptr},
        {{MethodArg{}, MethodArg{}, MethodArg{}}, nullptr},  // empty values pass as the kinds' zeros
        {{130, false}, "takes 3 argument(s), 2 were given"},
        {{130, false, christmas, 1}, "takes 3 argument(s), 4 were given"},
        {{std::string("130"), false, christmas}, "argument 1 (hours) must be Int (System.Int32), not String"},
        {{130, 1, christmas}, "argument 2 (withCross) must be Bool (System.Boolean), not Int"},
        {{130, true, std::string("2026-12-25")}, "argument 3 (at) must be DateTime (System.DateTime), not String"},
        {{2, true, christmas}, nullptr},  // the next call works
    };
    size_t called = 0;
    for (const auto& c : cases) {
        // The capture keeps the lines of earlier cases, so the count before the call is needed to
        // prove that a refusal logs exactly one error.
        const size_t errors = log.Count(LogLevel::Error);
        // Stricter than Invoke, which converts: the text "130" is refused for an int here, though
        // ArgToInt would read it as a number.
        EXPECT_EQ(MethodTable::InvokeChecked("Cheats/Clock", "Jump", nullptr, c.args), c.logged == nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.ContainsSubstring(c.logged)) << c.logged;
            EXPECT_EQ(log.Count(LogLevel::Error), errors + 1);
        } else {
            ++called;
        }
    }
    // One entry for each case with a null logged: the first, the second with its zeros and the
    // earliest date, and the last.
    EXPECT_EQ(calls, (std::vector<std::string>{"130 plain 2026-12-25 09:05:38.0000000", "0 plain 0001-01-01 00:00:00.0000000",
                                               "2 cross 2026-12-25 09:05:38.0000000"}));
    EXPECT_EQ(calls.size(), called);

    EXPECT_FALSE(MethodTable::InvokeChecked("Cheats/Clock", "Explode", nullptr, {}));
    EXPECT_TRUE(log.ContainsSubstring("[MethodTable] Cheats/Clock.Explode failed: the clock broke"));
    EXPECT_FALSE(MethodTable::InvokeChecked("Cheats/Clock", "Vanish", nullptr, {}));
    EXPECT_TRUE(log.ContainsSubstring("Cheats/Clock.Vanish is not registered"));
}

TEST(MethodTableTest, ParametersTellTheirDeclaredTypesAndDefaultsInOrder) {
    struct Crate {};
    // Zeta is registered before Alpha, so registration order and alphabetical order give different
    // lists.
    MethodTable::RegisterFunction<std::string, bool, float, double, DateTime>("Cheats/Kinds", "Zeta",
        [](std::string, bool, float, double, DateTime) {}, {{"text"}, {"withCross", {}, true}, {"f"}, {"d"}, {"at"}});
    // No parameter list is given, so the kinds and type names checked below come from the
    // signature alone.
    MethodTable::RegisterFunction<const std::vector<int>&, long, Crate&>("Cheats/Kinds", "Alpha",
        [](const std::vector<int>&, long, Crate&) {});
    std::vector<std::string> names;
    for (const MethodTable::Method* m : MethodTable::MethodsInRegistrationOrder("Cheats/Kinds")) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha"})) << "as registered, not by name";

    const auto* zeta = MethodTable::Find("Cheats/Kinds", "Zeta");
    std::vector<std::string> types;
    for (const MethodParam& p : zeta->params) types.push_back(p.typeName);
    EXPECT_EQ(types, (std::vector<std::string>{"System.String", "System.Boolean", "System.Single", "System.Double", "System.DateTime"}));
    EXPECT_EQ(zeta->params[4].type, ArgType::DateTime);
    EXPECT_EQ(ArgToString(zeta->params[1].defaultValue), "True") << "a bool default reads as the listing shows it";

    const auto* alpha = MethodTable::Find("Cheats/Kinds", "Alpha");
    // The const and the reference of the declared parameter are dropped from the name.
    EXPECT_EQ(alpha->params[0].typeName, "std::vector<int, std::allocator<int> >");
    EXPECT_EQ(alpha->params[1].typeName, "long") << "another kind keeps its own name, though it converts as Int";
    EXPECT_EQ(alpha->params[1].type, ArgType::Int);
    // Crate is local to the test, so its full name also carries the enclosing scope; only the last
    // part is checked.
    EXPECT_NE(alpha->params[2].typeName.find("Crate"), std::string::npos);
}

TEST(MethodTableTest, DateTimesPassAsTheyAreOrFromInvariantText) {
    const DateTime at(2026, 12, 25, 9, 5, 38, 123);
    EXPECT_EQ(ArgToDateTime(at), at);
    // The fraction has seven digits, so 123 milliseconds read as .1230000, and the next check
    // shows that this text converts back to the same moment.
    EXPECT_EQ(ArgToString(at), "2026-12-25 09:05:38.1230000");
    EXPECT_EQ(ArgToDateTime(ArgToString(at)), at);
    EXPECT_EQ(ArgToDateTime(std::string("not a date")), DateTime::MinValue());
    // A number is not taken as a count of ticks or seconds; like unreadable text, it gives the
    // minimum date.
    EXPECT_EQ(ArgToDateTime(5), DateTime::MinValue());
    EXPECT_EQ(ArgTypeOfValue(at), ArgType::DateTime);
    // An empty argument has no kind at all, which differs from holding a zero of some kind.
    EXPECT_FALSE(ArgTypeOfValue(MethodArg{}));
}


TEST(MethodTableTest, ABaseTypeIsCalledByNameOnItsDerivedComponentsAndNeverCreated) {
    testkit::World world;
    EXPECT_EQ(ComponentRegistry::Create("FrontDesk"), nullptr);
    // The first name is the type asked about and the second the base, so swapping them changes the
    // answer.
    EXPECT_FALSE(ComponentRegistry::IsTypeOrDerived("FrontDesk", "NightDesk"));
    EXPECT_TRUE(ComponentRegistry::IsTypeOrDerived("NightDesk", "FrontDesk"));
    // NoActiveObject rather than NoSuchType: the base's name is known even before a desk derived
    // from it exists.
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("FrontDesk", "Ring"), TypeCallResult::NoActiveObject);
    auto* desk = GameObject::Create("Night")->AddComponent<NightDesk>();
    EXPECT_EQ(MethodTable::InvokeOnFirstActive("FrontDesk", "Ring"), TypeCallResult::Called);
    EXPECT_EQ(desk->log, "ring;");
    EXPECT_EQ(GameObject::Create("Data")->AddComponent("FrontDesk"), nullptr) << "scene data naming the base is refused";
}

}  // namespace
}  // namespace platform
