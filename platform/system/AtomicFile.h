#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Durable file replacement. A crash or kill at any moment leaves either the old file or the new one:
// the bytes go to a temp file beside the target (path + tempSuffix), which is written, fsynced and closed,
// renamed over the target, and then the folder is fsynced so the rename itself survives a power loss.
// On failure the temp file is removed, the old file is untouched, and `error` gets a sentence with the
// system's reason ("... : No space left on device").
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         std::string_view tempSuffix = ".tmp");

// Keeps a file aside under `base`, or base + "-1", "-2", ... when that name is taken: an earlier file
// kept aside is never overwritten. Move renames the file; Copy leaves it in place and writes a durable
// copy. The name used, or nothing (with `error` set).
std::optional<std::string> MoveAsideWithoutReplacing(const std::string& path, const std::string& base, std::string& error);
std::optional<std::string> CopyAsideWithoutReplacing(const std::string& path, const std::string& base, std::string& error);

// The system's text of an errno value ("No such file or directory").
std::string ErrnoText(int error);

}  // namespace platform
