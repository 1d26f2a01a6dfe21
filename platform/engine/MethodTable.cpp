/*
 * Keeps a process-wide table of callable methods, keyed by owner and then by name, and runs them
 * with loosely typed arguments. Register fills the table; the calling functions look a method up
 * with Find, build its argument list and hand it to the stored invoke function. Invoke,
 * InvokeNamed and the first-active calls fill gaps with declared defaults and let a method's
 * exceptions reach the caller, whereas InvokeChecked demands matching kinds and logs what went
 * wrong. The ArgTo functions supply the conversions that the registered wrappers apply to each
 * argument.
 */
#include "platform/engine/MethodTable.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/system/Convert.h"
#include "platform/system/Culture.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"

namespace platform {

namespace {
// owner -> name -> method
std::map<std::string, std::map<std::string, MethodTable::Method, std::less<>>, std::less<>>& Table() {
    // Built on first use, so a registration made during another source file's static
    // initialisation finds a ready table. The transparent std::less<> lets lookups take a
    // string_view without building a string.
    static std::map<std::string, std::map<std::string, MethodTable::Method, std::less<>>, std::less<>> t;
    return t;
}
}  // namespace

// A number is true when it differs from zero, so 0.5 gives true, and so does NaN. Unreadable text,
// an object, a ValueRef, a date-time or an empty value gives false.
bool ArgToBool(const MethodArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0;
    if (auto* d = std::get_if<double>(&a)) return *d != 0;
    if (auto* s = std::get_if<std::string>(&a)) return TryParseBool(*s).value_or(false);
    return false;
}

int ArgToInt(const MethodArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return ToInt32(*f);
    if (auto* d = std::get_if<double>(&a)) return ToInt32(*d);
    // Text is parsed as a double and then narrowed like any other double; unreadable text counts
    // as 0.
    if (auto* s = std::get_if<std::string>(&a)) return ToInt32(TryParseDouble(*s).value_or(0));
    return 0;
}

double ArgToDouble(const MethodArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* d = std::get_if<double>(&a)) return *d;
    if (auto* s = std::get_if<std::string>(&a)) return TryParseDouble(*s).value_or(0);
    return 0;
}

namespace {
constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss.fffffff";
}  // namespace

DateTime ArgToDateTime(const MethodArg& a) {
    if (auto* d = std::get_if<DateTime>(&a)) return *d;
    // Text that does not parse falls through to the minimum date, as numbers and empty values do.
    if (auto* s = std::get_if<std::string>(&a))
        if (auto parsed = DateTime::TryParse(*s, CultureInfo::Invariant())) return *parsed;
    return DateTime::MinValue();
}

const char* ArgTypeName(ArgType type) {
    switch (type) {
        case ArgType::Bool: return "Bool";
        case ArgType::Int: return "Int";
        case ArgType::Float: return "Float";
        case ArgType::Double: return "Double";
        case ArgType::String: return "String";
        case ArgType::Object: return "Object";
        case ArgType::Value: return "Value";
        case ArgType::DateTime: return "DateTime";
    }
    return "?";
}

std::optional<ArgType> ArgTypeOfValue(const MethodArg& a) {
    // The cases are positions in the MethodArg variant, which differ from the ArgType order:
    // Double is the fourth enumerator but sits at index 6. Adding or moving a variant alternative
    // means changing these numbers too.
    switch (a.index()) {
        case 1: return ArgType::Bool;
        case 2: return ArgType::Int;
        case 3: return ArgType::Float;
        case 4: return ArgType::String;
        case 5: return ArgType::Object;
        case 6: return ArgType::Double;
        case 7: return ArgType::Value;
        case 8: return ArgType::DateTime;
        default: return std::nullopt;
    }
}

// Objects, value references and empty values have no text form and give an empty string.
std::string ArgToString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* t = std::get_if<DateTime>(&a)) return t->ToString(kDateFormat, CultureInfo::Invariant());
    if (auto* b = std::get_if<bool>(&a)) return ToString(*b);
    if (auto* i = std::get_if<int>(&a)) return ToString(*i);
    if (auto* f = std::get_if<float>(&a)) return ToString(*f);
    if (auto* d = std::get_if<double>(&a)) return ToString(*d);
    return {};
}

void MethodTable::Register(Method method) {
    static size_t registered = 0;
    // Numbering starts at 1 and also advances on a replacement, so a method registered again moves
    // to the end of its owner's registration order.
    method.order = ++registered;
    // The keys are copied out first because the method itself is moved into the table on the next
    // line.
    std::string owner = method.owner, name = method.name;
    Table()[std::move(owner)].insert_or_assign(std::move(name), std::move(method));
}

const MethodTable::Method* MethodTable::Find(std::string_view owner, std::string_view name) {
    auto o = Table().find(owner);
    if (o == Table().end()) return nullptr;
    auto m = o->second.find(name);
    // The pointer refers to a map node, so it stays valid as other methods are added. Registering
    // the same owner and name again overwrites the Method behind it.
    return m == o->second.end() ? nullptr : &m->second;
}

std::vector<const MethodTable::Method*> MethodTable::MethodsOf(std::string_view owner) {
    std::vector<const Method*> out;
    if (auto o = Table().find(owner); o != Table().end())
        for (auto& [name, m] : o->second) out.push_back(&m);
    return out;
}

std::vector<const MethodTable::Method*> MethodTable::MethodsInRegistrationOrder(std::string_view owner) {
    std::vector<const Method*> out = MethodsOf(owner);
    std::sort(out.begin(), out.end(), [](const Method* a, const Method* b) { return a->order < b->order; });
    return out;
}

namespace {
// The literal's type picks the variant alternative, hence 0.0f for Float, 0.0 for Double and the
// cast for Object. Value has no zero and yields an empty argument, which a by-reference parameter
// then refuses.
MethodArg ZeroOf(ArgType type) {
    switch (type) {
        case ArgType::Bool: return false;
        case ArgType::Int: return 0;
        case ArgType::Float: return 0.0f;
        case ArgType::Double: return 0.0;
        case ArgType::String: return std::string();
        case ArgType::Object: return static_cast<Object*>(nullptr);
        case ArgType::DateTime: return DateTime::MinValue();
        case ArgType::Value: break;
    }
    return {};
}
}  // namespace

bool MethodTable::InvokeChecked(std::string_view owner, std::string_view name, Object* target, const std::vector<MethodArg>& args) {
    const std::string what = "[MethodTable] " + std::string(owner) + "." + std::string(name);
    const Method* m = Find(owner, name);
    if (!m) {
        Log::Error(what + " is not registered; nothing was called.");
        return false;
    }
    if (args.size() != m->params.size()) {
        Log::Error(what + " takes " + std::to_string(m->params.size()) + " argument(s), " + std::to_string(args.size()) +
                   " were given; nothing was called.");
        return false;
    }
    // Works on a copy, since empty entries are replaced below while the caller's list stays as it
    // was.
    std::vector<MethodArg> call(args);
    for (size_t i = 0; i < call.size(); ++i) {
        const MethodParam& p = m->params[i];
        const std::optional<ArgType> kind = ArgTypeOfValue(call[i]);
        if (!kind) {
            // An empty value becomes the kind's zero here, not the declared default: with a
            // default of 5, an Int parameter receives 0, while Invoke would pass 5.
            call[i] = ZeroOf(p.type);
            continue;
        }
        // Kinds are not converted into each other on this path, so an int given for a Float
        // parameter is rejected.
        if (*kind != p.type) {
            Log::Error(what + ": argument " + std::to_string(i + 1) + " (" + p.name + ") must be " + ArgTypeName(p.type) + " (" +
                       p.typeName + "), not " + ArgTypeName(*kind) + "; nothing was called.");
            return false;
        }
    }
    try {
        if (m->invoke(target, call)) return true;
        Log::Error(what + " refused its target or a value reference of another type; nothing was called.");
    } catch (const std::exception& e) {
        Log::Error(what + " failed: " + e.what());
    } catch (...) {
        Log::Error(what + " failed with an unknown exception.");
    }
    return false;
}

std::vector<const MethodTable::Method*> MethodTable::WithName(std::string_view name) {
    std::vector<const Method*> out;
    for (auto& [owner, methods] : Table())
        if (auto m = methods.find(name); m != methods.end()) out.push_back(&m->second);
    return out;
}

std::vector<MethodArg> MethodTable::Complete(const Method& method, std::vector<MethodArg> args) {
    // Only grows the list, so surplus arguments are kept; the registered wrappers read just the
    // first params.size() values.
    args.resize(std::max(args.size(), method.params.size()));
    for (size_t i = 0; i < method.params.size(); ++i)
        if (std::holds_alternative<std::monostate>(args[i])) args[i] = method.params[i].defaultValue;
    return args;
}

bool MethodTable::Invoke(std::string_view owner, std::string_view name, Object* target, const std::vector<MethodArg>& args) {
    const Method* m = Find(owner, name);
    return m && m->invoke(target, Complete(*m, args));
}

std::vector<MethodArg> MethodTable::ByName(const Method& m, const std::vector<std::pair<std::string, MethodArg>>& named) {
    // Starts with every slot empty, so parameters that no name reaches get their defaults from
    // Complete. If a name occurs twice, the later value wins.
    std::vector<MethodArg> args(m.params.size());
    for (const auto& [key, value] : named) {
        size_t i = 0;
        while (i < m.params.size() && m.params[i].name != key) ++i;
        if (i == m.params.size()) {
            Log::Warning("[MethodTable] " + m.owner + "." + m.name + " has no parameter \"" + key + "\"; ignored.");
            continue;
        }
        args[i] = value;
    }
    return Complete(m, std::move(args));
}

bool MethodTable::InvokeNamed(std::string_view owner, std::string_view name, Object* target,
                              const std::vector<std::pair<std::string, MethodArg>>& named) {
    const Method* m = Find(owner, name);
    return m && m->invoke(target, ByName(*m, named));
}

const char* TypeCallResultName(TypeCallResult result) {
    switch (result) {
        case TypeCallResult::Called: return "called";
        case TypeCallResult::NoSuchType: return "no such type";
        case TypeCallResult::NoActiveObject: return "no active object";
        case TypeCallResult::NoSuchMethod: return "no such method";
    }
    return "?";
}

TypeCallResult MethodTable::OnFirstActive(std::string_view typeName, std::string_view name,
                                          const std::function<bool(const Method&, Object* target)>& call) {
    if (!ComponentRegistry::Has(typeName)) return TypeCallResult::NoSuchType;
    Component* target = ComponentRegistry::FindFirstActive(typeName);
    if (!target) return TypeCallResult::NoActiveObject;
    // The requested type name goes first, so its registration takes precedence over one made for
    // the object's own type. The loop skips that name to avoid trying it twice.
    std::vector<std::string> owners{std::string(typeName)};
    for (std::string& owner : ComponentRegistry::TypeNamesOf(*target))
        if (owner != typeName) owners.push_back(std::move(owner));
    // A method that returns false does not end the search; the next owner's method of that name is
    // tried. NoSuchMethod therefore also covers methods that were found but refused the arguments.
    for (const std::string& owner : owners)
        if (const Method* m = Find(owner, name); m && call(*m, target)) return TypeCallResult::Called;
    return TypeCallResult::NoSuchMethod;
}

TypeCallResult MethodTable::InvokeOnFirstActive(std::string_view typeName, std::string_view name, const std::vector<MethodArg>& args) {
    return OnFirstActive(typeName, name, [&](const Method& m, Object* target) { return m.invoke(target, Complete(m, args)); });
}

TypeCallResult MethodTable::InvokeNamedOnFirstActive(std::string_view typeName, std::string_view name,
                                                     const std::vector<std::pair<std::string, MethodArg>>& args) {
    return OnFirstActive(typeName, name, [&](const Method& m, Object* target) { return m.invoke(target, ByName(m, args)); });
}

AppDomain& AppDomain::CurrentDomain() {
    static AppDomain domain;
    return domain;
}

Assembly& AppDomain::Load(std::string_view name) {
    for (const auto& a : _assemblies)
        if (a->GetName() == name) return *a;
    // Each Assembly is held by unique_ptr, so references returned earlier stay valid when the
    // vector grows.
    return *_assemblies.emplace_back(std::make_unique<Assembly>(std::string(name)));
}

}  // namespace platform
