/*
 * Keeps a list of the enabled virtual cameras and, once a frame after LateUpdate, copies the
 * position and lens of the live one to the main camera. OnEnable and OnDisable maintain the list
 * and stamp each camera with a growing number, which Live uses to break ties.
 */
#include "platform/render2d/VirtualCamera.h"

#include "platform/Install.h"


#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneReader.h"
#include "platform/engine/Transform.h"
#include "platform/render2d/ActiveList.h"
#include "platform/render2d/Camera.h"

namespace platform {

NH_REGISTER_COMPONENT(VirtualCamera);

namespace {
// A function-local static is built on first use, so the list exists whenever a camera asks for it.
ActiveList<VirtualCamera>& Enabled() {
    static ActiveList<VirtualCamera> list;
    return list;
}
uint64_t& Clock() {
    static uint64_t c = 0;
    return c;
}

}  // namespace

void InstallCameras() {
    FrameServices::Install({"cameras", FramePhase::AfterLateUpdate, 10, [] { VirtualCamera::ApplyLive(); }, [] { Enabled().Clear(); }});
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    // Read in place: choosing adds and removes nothing.
    Enabled().ForEachLive([&best](VirtualCamera* v) {
        if (!v->isActiveAndEnabled()) return;
        // Higher priority wins, then the later stamp: of two cameras at priority 10 stamped 3 and
        // 7, the second is live.
        if (!best || v->priority > best->priority || (v->priority == best->priority && v->_enabledAt > best->_enabledAt)) best = v;
    });
    return best;
}

void VirtualCamera::ApplyLive(Camera* camera) {
    VirtualCamera* live = Live();
    // With no live camera the real one keeps its last position and lens.
    if (!live) return;
    if (!camera) camera = Camera::main();
    if (!camera) return;
    Transform* follow = live->Follow();
    Vector3 pos = follow ? follow->position() + live->followOffset : live->transform()->position();
    // Only the position is written; rotation is left alone.
    camera->transform()->SetPosition(pos);
    camera->orthographicSize = live->lens.OrthographicSize;
    camera->fieldOfView = live->lens.FieldOfView;
    camera->nearClipPlane = live->lens.NearClipPlane;
    camera->farClipPlane = live->lens.FarClipPlane;
}

void VirtualCamera::OnEnable() {
    // Stamps start at 1, and enabling again gives a new one, so the camera wins ties again.
    _enabledAt = ++Clock();
    Enabled().Add(this);
}

void VirtualCamera::OnDisable() {
    Enabled().Remove(this);
}

void VirtualCamera::Deserialize(SceneReader& r) {
    r.ReadRef("follow", _follow);
    r.Read("followOffset", followOffset);
    r.Read("priority", priority);
    r.Read("orthographicSize", lens.OrthographicSize);
    r.Read("fieldOfView", lens.FieldOfView);
    r.Read("nearClipPlane", lens.NearClipPlane);
    r.Read("farClipPlane", lens.FarClipPlane);
}

}  // namespace platform
