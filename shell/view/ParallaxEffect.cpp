/*
 * Shifts an object by a fraction of the camera's movement each frame, while an optional shadow
 * stays where it was at start.
 */
#include "shell/view/ParallaxEffect.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneReader.h"

using platform::Vector3;

NH_REGISTER_COMPONENT(ParallaxEffect);

void ParallaxEffect::Start() {
    _mainCamera = platform::Camera::main();
    if (_shadow) {
        Vector3 p = _shadow->position();
        _originalShadowPosition = {p.x, p.y};
    }
    // Without this the first delta would be measured from the field's initial value and the object
    // could jump.
    if (_mainCamera) _previouseCameraPosition = _mainCamera->transform()->position();
}

void ParallaxEffect::LateUpdate() {
    if (!_mainCamera) return;
    const Vector3 camera = _mainCamera->transform()->position();
    const Vector3 delta = camera - _previouseCameraPosition;
    // With a camera step of 2 in x, a height of 0.5 and an influence of 1, the object moves 1.
    transform()->SetPosition(transform()->position() + Vector3(delta.x * _height * _horizontalInfluence,
                                                               delta.y * _height * _verticalInfluence, delta.z * _height));
    _previouseCameraPosition = camera;
    // Set after the move, so a shadow parented to this object is not carried along.
    if (_shadow) _shadow->SetPosition({_originalShadowPosition.x, _originalShadowPosition.y, 0});
}

void ParallaxEffect::Deserialize(platform::SceneReader& r) {
    r.ReadRef("_shadow", _shadow);
    r.Read("_height", _height);
    r.Read("_verticalInfluence", _verticalInfluence);
    r.Read("_horizontalInfluence", _horizontalInfluence);
}
