/*
 * Keeps the tables that turn component type names from data into objects, type tests and method
 * calls. Register fills two maps, name to entry and C++ type to name, which the lookups then read.
 * InvokeMethod passes calls on to MethodTable, trying the component's own type before its base
 * types. SceneEventBase::InvokePersistent works on top of that: it finds the components a stored
 * binding means and calls them through InvokeMethod.
 */
#include "platform/engine/ComponentRegistry.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneEvent.h"
#include "platform/system/Log.h"

namespace platform {
namespace {
// An empty factory marks a base type: it can be tested against but not created.
struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
    ComponentRegistry::TypeTest isA;
};
// A static inside a function is built on first use, so registrations run by static initialisers
// find the map ready whatever their order. std::less<> lets a string_view be looked up without
// making a string.
std::map<std::string, Entry, std::less<>>& Types() {
    static std::map<std::string, Entry, std::less<>> m;
    return m;
}
std::map<std::type_index, std::string>& Names() {
    static std::map<std::type_index, std::string> m;
    return m;
}
}  // namespace

// Registering a name again replaces its entry. A type registered under two names can be created by
// both, but NameOf gives the later one.
void ComponentRegistry::Register(std::string name, std::type_index type, Factory factory, TypeTest isA) {
    Names()[type] = name;
    Types().insert_or_assign(name, Entry{type, std::move(factory), isA});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Types().find(name);
    if (it == Types().end() || !it->second.factory) return nullptr;
    auto c = it->second.factory();
    // The factory knows nothing of the name, so it is stamped here; InvokePersistent compares it
    // with the type a binding names.
    c->_typeName = it->first;
    return c;
}

bool ComponentRegistry::Has(std::string_view name) { return Types().count(name) > 0; }

// Looks up the exact class: an unregistered class derived from a registered one gives an empty
// name, though IsOfType still accepts it for the base.
std::string ComponentRegistry::NameOf(const Component& c) {
    auto it = Names().find(std::type_index(typeid(c)));
    return it == Names().end() ? std::string() : it->second;
}

bool ComponentRegistry::IsOfType(const Component& c, std::string_view name) {
    auto it = Types().find(name);
    return it != Types().end() && it->second.isA(c);
}

bool ComponentRegistry::IsTypeOrDerived(std::string_view typeName, std::string_view baseName) {
    auto type = Types().find(typeName);
    auto base = Types().find(baseName);
    if (type == Types().end() || base == Types().end()) return false;
    if (type == base) return true;
    // Finding an answer may build a whole component, so it is kept for each ordered pair of names.
    // The probe is never attached to a game object, so constructors must cope with gameObject()
    // being null.
    static std::map<std::pair<std::string, std::string>, bool, std::less<>> answers;
    auto key = std::make_pair(type->first, base->first);
    if (auto it = answers.find(key); it != answers.end()) return it->second;
    // A base type has no instance to test; it derives from nothing registered apart from itself.
    const std::unique_ptr<Component> probe = type->second.factory ? type->second.factory() : nullptr;
    const bool derived = probe && base->second.isA(*probe);
    answers.emplace(std::move(key), derived);
    return derived;
}

// The component's own name comes first, then its other matching types in name order.
std::vector<std::string> ComponentRegistry::TypeNamesOf(const Component& c) {
    std::vector<std::string> out;
    std::string own = NameOf(c);
    if (!own.empty()) out.push_back(own);
    for (const auto& [name, entry] : Types())
        if (name != own && entry.isA(c)) out.push_back(name);
    return out;
}

Component* ComponentRegistry::FindFirstActive(std::string_view name) {
    auto it = Types().find(name);
    if (it == Types().end()) return nullptr;
    const TypeTest isA = it->second.isA;
    // The walk goes through all matches instead of stopping at the first: of ids -4 and -9, -4
    // wins whichever is met first.
    Component* first = nullptr;
    Engine::Get().ForEachGameObject([&](GameObject* g) {
        for (auto& c : g->Components())
            // Instance ids count down as objects are made: the highest is the earliest made.
            if (c->IsAlive() && isA(*c) && (!first || c->GetInstanceID() > first->GetInstanceID())) first = c.get();
    }, false);
    return first;
}

void ComponentRegistry::RegisterMethod(std::string typeName, std::string method, Method fn) {
    MethodTable::Register({std::move(typeName), std::move(method), {{"arg", ArgType::String, {}}},
                           [fn = std::move(fn)](Object* target, const std::vector<MethodArg>& args) {
                               // A target that is no component gives false, as a refusing method
                               // does, so the caller can try another.
                               auto* c = dynamic_cast<Component*>(target);
                               return c && fn(*c, args.empty() ? MethodArg{} : args[0]);
                           }});
}

bool ComponentRegistry::InvokeMethod(Component& c, std::string_view method, const MethodArg& arg) {
    const std::string own = NameOf(c);
    if (MethodTable::Invoke(own, method, &c, {arg})) return true;
    // Methods registered on a registered type the component is (a base type). Owners that are no type of
    // it (another component, a group of free functions such as the cheats) are never called.
    for (const MethodTable::Method* m : MethodTable::WithName(method))
        if (m->owner != own && IsOfType(c, m->owner) && m->invoke(&c, MethodTable::Complete(*m, {arg}))) return true;
    return false;
}

void SceneEventBase::InvokePersistent(const MethodArg& dynamicArg) const {
    if (_persistent.empty()) return;
    // Runs over a copy, because a called method may change this event's bindings.
    auto calls = _persistent;
    for (const PersistentCall& call : calls) {
        GameObject* g = call.target.Get();
        if (!g) continue;
        // A binding without a stored argument passes on the event's own value; a stored one wins
        // over it.
        const MethodArg& arg = std::holds_alternative<std::monostate>(call.argument) ? dynamicArg : call.argument;
        bool called = false;
        // The named component type first, then components of a type derived from it: a binding never runs a
        // method of a component it does not name.
        std::vector<Component*> candidates;
        for (auto& c : g->Components())
            if (c->IsAlive() && (call.componentType.empty() || c->TypeName() == call.componentType)) candidates.push_back(c.get());
        for (auto& c : g->Components())
            if (c->IsAlive() && !call.componentType.empty() && c->TypeName() != call.componentType &&
                ComponentRegistry::IsOfType(*c, call.componentType))
                candidates.push_back(c.get());
        for (Component* c : candidates) {
            try {
                called = ComponentRegistry::InvokeMethod(*c, call.method, arg);
            } catch (const std::exception& e) {
                Log::Exception(e, g->Name());
                // A method that threw did run: counting it as called stops the other candidates
                // and the warning below, and the next binding still gets its turn.
                called = true;
            }
            if (called) break;
        }
        if (!called)
            Log::Warning("[SceneEvent] No method \"" + call.method + "\" on " +
                         (call.componentType.empty() ? std::string("any component") : call.componentType) + " of \"" + g->Name() + "\".");
    }
}

}  // namespace platform
