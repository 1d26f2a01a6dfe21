/*
 * Gives each engine object its instance id and a shared life block, and ends that life. Refs share
 * the block, so they can still read as null after the object's memory is gone. Both MarkDead and
 * the destructor clear the alive flags, while the static destroy calls ignore null and hand the
 * work to Engine.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/TypeName.h"

namespace platform {

Object::Object() : _instanceId(Engine::Get().NextInstanceId()), _life(std::make_shared<detail::ObjectLife>()) {
    _life->object = this;
}

Object::~Object() {
    _alive = false;
    _life->alive = false;
    _life->object = nullptr;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// GCC 12 reports an overlapping copy inside std::string's own code that cannot happen (-Wrestrict, Release only).
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string ObjectText(const Object& object) {
    std::string type = FullTypeName(typeid(object));
    // Each search resumes just past the new dot, so "a::b::C" becomes "a.b.C".
    for (size_t at = type.find("::"); at != std::string::npos; at = type.find("::", at + 1)) type.replace(at, 2, ".");
    auto* component = dynamic_cast<const Component*>(&object);
    const std::string& name = component && component->gameObject() ? component->gameObject()->Name() : object.Name();
    return name + " (" + type + ")";
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void Object::MarkDead() {
    if (!_alive) return;
    // Runs before the flags drop, so Refs to this object still resolve inside the hook; once it is
    // dead, a repeated call stops above.
    OnObjectDestroyed();
    _alive = false;
    _life->alive = false;
    ++s_destroyed;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object) Engine::Get().Destroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object) Engine::Get().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (auto* g = dynamic_cast<GameObject*>(object)) Engine::Get().DontDestroyOnLoad(g);
    else if (auto* c = dynamic_cast<Component*>(object)) Engine::Get().DontDestroyOnLoad(c->gameObject());
}

}  // namespace platform
