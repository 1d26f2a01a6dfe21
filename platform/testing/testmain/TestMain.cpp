// The main of every test binary: quiet console log, the test's thread as the main thread.
#include <gtest/gtest.h>

#include "platform/system/Log.h"
#include "platform/system/MainThread.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    platform::MainThread::SetCurrentAsMain();
    return RUN_ALL_TESTS();
}
