#include "platform/Install.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render2d/FrameBuffer.h"
#include "platform/render2d/RuntimeAssets.h"
#include "platform/render2d/SortingLayer.h"
#include "platform/ui/Canvas.h"

namespace platform {

// The platform's part of the frame table (phase, order within the phase, name):
//   Input            10 input            injected touches, keys and text become this frame's state
//   SceneLoads        5 application      memory requests (unload unused assets, collect) of an earlier frame are done
//   SceneLoads       10 addressables     asynchronous asset handles complete
//   FixedStep        10 physics bodies   rigid bodies move by the fixed step
//   AfterFixedStep   10 physics triggers trigger enter/stay/exit of that step
//   BeforeUpdate     10 sdk callbacks    remote-service stand-ins deliver their due callbacks
//   AfterUpdate      10 animators        animator state machines advance
//   AfterUpdate      20 particles        particle systems simulate
//   AfterUpdate      30 tweens           tweens advance (scaled and unscaled)
//   AfterLateUpdate  10 cameras          the live virtual camera drives the real one
//   AfterLateUpdate  20 audio            sources and mixer snapshots advance
// and the resets every new world starts with, in the order they run (first those that do no frame work: the
// application's target frame rate and platform kind, the device's scripted facts, the network's host policy).
void InstallPlatform() {
    InstallApplication();
    device::InstallDevice();
    InstallNetwork();
    InstallInput();
    InstallAddressables();
    InstallPhysics2D();
    sdk::InstallSdkCallbacks();
    InstallAnimators();
    InstallParticles();
    InstallTweens();
    InstallCameras();
    InstallAudio();

    net::InstallHttpClient();
    // The project's layer and sorting-layer lists are read again from the new world's content.
    Engine::RegisterWorldSetup("LayerMask", [](Engine&) { LayerMask::Reload(); });
    Engine::RegisterWorldSetup("RuntimeAssets", [](Engine&) { RuntimeAssets::Clear(); });
    // No frame of the last world is read, and no render texture of it is the active target.
    Engine::RegisterWorldSetup("FrameBuffer", [](Engine&) { FrameBuffer::Reset(); });
    Engine::RegisterWorldSetup("SortingLayer", [](Engine&) { SortingLayer::Reload(); });
    // Canvases sort by the project's sorting layers, the list renderers use.
    Engine::RegisterWorldSetup("Canvas", [](Engine&) {
        Canvas::SetSortingLayerResolver([](const std::string& name) { return SortingLayer::GetLayerValueFromName(name); });
    });
    dialogue::InstallDialogue();
}

}  // namespace platform
