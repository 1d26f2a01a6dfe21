#pragma once

namespace platform {

// Installs the platform's frame services, in the frame's written order (see FrameServices).
void InstallPlatform();

// The services InstallPlatform installs, one per facility.
void InstallApplication();
void InstallDevice();
void InstallNetwork();
void InstallInput();
void InstallAddressables();
void InstallPhysics2D();
void InstallAnimators();
void InstallParticles();
void InstallTweens();
void InstallCameras();
void InstallAudio();
namespace sdk {
void InstallSdkCallbacks();
}

}  // namespace platform
