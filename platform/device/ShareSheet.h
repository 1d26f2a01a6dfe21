#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::device {

struct SharedFile {
    std::string name;  // e.g. "Image.png"
    std::vector<uint8_t> bytes;
};

struct ShareRequest {
    std::string title;
    std::string text;
    std::vector<SharedFile> files;
    std::string link;
};

enum class ShareResultKind { Unknown, Shared, NotShared };

struct ShareResult {
    ShareResultKind kind = ShareResultKind::Unknown;
    std::string target;  // the app the player chose, when known
};

// The phone platform's share sheet. A share stays open until the test answers it; the completion then
// runs on the main thread.
class ShareSheet {
public:
    static void Share(ShareRequest request, std::function<void(const ShareResult&)> onDone);

    // ---- for tests ----
    static std::vector<ShareRequest> Requests();
    static bool IsOpen();
    // Closes the open sheet with the result; false when none is open.
    static bool Complete(ShareResult result);
    static void Reset();
};

}  // namespace platform::device
