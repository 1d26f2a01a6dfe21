#pragma once
#include <memory>

#include "platform/engine/AsyncOperation.h"

namespace platform {

// The platform the game runs on, as it asks for it: the two phones, or anything else.
enum class RuntimePlatform { Android, IPhonePlayer, Other };
const char* ToString(RuntimePlatform platform);

// The running application as the game sees it.
class Application {
public:
    // The frames per second the game asks for; -1 (or anything not above 0) leaves the platform's own
    // pace. A real-time run paces its frames to it; a simulated run keeps its fixed step. Each new world
    // starts at -1.
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    // The seconds of one frame at the target rate, or `platformStep` while no target is set.
    static double TargetFrameSeconds(double platformStep);

    // The phone platform the headless device pretends to be: Android unless a test sets another. Each new
    // world starts at Android.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);

    // Asks the application to quit: OnApplicationQuit on every behaviour, then the frame loop stops.
    static void Quit();

    // Frees memory the game no longer uses, as the game asks before an advertisement. Both are done in the
    // next frame (before its scene work), so a routine can wait for them; the headless engine keeps no
    // unreferenced render data or garbage, so they free nothing here.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static std::shared_ptr<AsyncOperation> CollectGarbage();
    // Memory requests made and not done yet (tests).
    static int PendingMemoryRequests();
};

}  // namespace platform
