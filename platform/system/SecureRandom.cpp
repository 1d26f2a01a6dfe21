/*
 * Fills buffers from the operating system's random source, or from a replacement set through
 * SetSource, which applies to the whole process.
 */
#include "platform/system/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>

namespace platform {
namespace {
std::mutex gMutex;
SecureRandom::Source gSource;

void SystemFill(uint8_t* out, size_t count) {
    size_t done = 0;
    while (done < count) {
        // One call may deliver fewer bytes than asked, so the loop goes on until the buffer is
        // full.
        ssize_t n = getrandom(out + done, count - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("The operating system's random source failed.");
        }
        done += static_cast<size_t>(n);
    }
}
}  // namespace

void SecureRandom::Fill(uint8_t* out, size_t count) {
    Source source;
    {
        std::lock_guard lock(gMutex);
        // The source is copied so that it runs without the lock and may itself call SetSource.
        source = gSource;
    }
    if (source) source(out, count);
    else SystemFill(out, count);
}

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> out(count);
    Fill(out.data(), count);
    return out;
}

void SecureRandom::SetSource(Source source) {
    std::lock_guard lock(gMutex);
    gSource = std::move(source);
}

}  // namespace platform
