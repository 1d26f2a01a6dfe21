// The main of every test binary: its modules' installs (ports, world resets, frame services), quiet console
// log, the test's thread as the main thread, and the repository's content folder when the run names none,
// so a binary started by hand from any folder finds the same assets as under ctest.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

#ifndef NH_DEFAULT_CONTENT_DIR
#define NH_DEFAULT_CONTENT_DIR "content"
#endif

// Installs the modules this test binary links, in layer order (generated per binary).
void NhInstallModules();

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* content = std::getenv("NH_CONTENT_DIR");
    if (!content || !*content) ::setenv("NH_CONTENT_DIR", NH_DEFAULT_CONTENT_DIR, 1);
    NhInstallModules();
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    platform::MainThread::SetCurrentAsMain();
    return RUN_ALL_TESTS();
}
