#pragma once

namespace platform {

// Installs the platform's frame services, in the frame's written order (see FrameServices), and the
// per-world resets of its facilities.
void InstallPlatform();

// The services InstallPlatform installs, one per facility.
void InstallApplication();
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
namespace dialogue {
// Registers the dialogue package's per-world reset (no frame service).
void InstallDialogue();
// Clears the package's static state: active dialogs, signal listeners, global variables, substitution
// handlers, the last block start (each new world runs it).
void ResetDialogueState();
}
// The resets of facilities whose state is their own file's.
namespace net {
void InstallHttpClient();
}
namespace device {
void InstallDevice();
}

}  // namespace platform
