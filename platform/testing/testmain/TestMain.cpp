// The main of every test binary: its modules' frame services, quiet console log, the test's thread as the
// main thread.
#include <gtest/gtest.h>

#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

// Installs the frame services of the modules this test binary links (generated per binary).
void NhInstallModules();

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    NhInstallModules();
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    platform::MainThread::SetCurrentAsMain();
    return RUN_ALL_TESTS();
}
