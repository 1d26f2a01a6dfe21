/*
 * Resolves names against one data folder and runs file operations on the result. The read, write,
 * list and delete helpers pass their path through Resolve, which leaves an absolute path alone and
 * joins a relative one to Path(). Text and byte access share one route: WriteBytes and CopyFile
 * end in WriteText, and ReadBytes starts from ReadText. The folder override is process-wide state,
 * so changing it moves where later relative names land but leaves existing files where they are.
 */
#include "platform/device/PersistentData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/engine/Preferences.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"

namespace fs = std::filesystem;

namespace platform::device {
namespace {
// Guards gPath, the override; while that is empty, Path() works out the default on each call.
std::mutex gMutex;
std::string gPath;

std::vector<std::string> List(std::string_view directory, bool directories) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the body never runs and the result is empty
    // rather than an exception.
    for (fs::directory_iterator it(fs::path(directory), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) == directories) out.push_back(it->path().string());
    // Directory iteration has no fixed order; ListFilesByCreationTime relies on this sort to break
    // ties by name.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

std::string PersistentData::Path() {
    {
        // The lock covers only the copy of the override, so it is not held while the preference
        // store is queried.
        std::lock_guard lock(gMutex);
        if (!gPath.empty()) return gPath;
    }
    if (auto* file = dynamic_cast<FilePreferenceStore*>(Preferences::Store().get())) {
        fs::path parent = fs::path(file->Path()).parent_path();
        // A store at "data/prefs" gives "data"; a bare "prefs" has no parent, so the current
        // folder stands in.
        return parent.empty() ? std::string(".") : parent.string();
    }
    return (fs::temp_directory_path() / "nookhaven-data").string();
}

void PersistentData::SetPath(std::string path) {
    std::lock_guard lock(gMutex);
    gPath = std::move(path);
}

std::string PersistentData::Combine(std::string_view relative) { return (fs::path(Path()) / fs::path(relative)).string(); }

std::optional<std::string> PersistentData::ResolveInside(std::string_view base, std::string_view relative) {
    fs::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return std::nullopt;
    // Counts the named levels below the base; dropping under zero at any point refuses the path,
    // even if later parts climb back. "a/../b" goes 1, 0, 1 and is accepted, while "a/../../b"
    // reaches -1 and is refused.
    int depth = 0;
    for (const auto& part : rel) {
        if (part == "..") {
            if (--depth < 0) return std::nullopt;
        } else if (part != "." && !part.empty()) {
            ++depth;
        }
    }
    if (depth <= 0) return std::nullopt;  // must name something below the base
    // Normalising works on the text alone, so the path need not exist yet.
    return (fs::path(base) / rel).lexically_normal().string();
}

std::string PersistentData::Resolve(std::string_view path) {
    fs::path p(path);
    return p.is_absolute() ? p.string() : Combine(path);
}

bool PersistentData::FileExists(std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(Resolve(path), ec);
}

bool PersistentData::DirectoryExists(std::string_view path) {
    std::error_code ec;
    return fs::is_directory(Resolve(path), ec);
}

bool PersistentData::CreateDirectory(std::string_view path) {
    std::error_code ec;
    std::string p = Resolve(path);
    fs::create_directories(p, ec);
    // Judged by what is on disk afterwards, so a folder that already existed counts as success.
    if (fs::is_directory(p, ec)) return true;
    Log::Error("[PersistentData] Could not create the folder \"" + p + "\".");
    return false;
}

std::optional<std::string> PersistentData::ReadText(std::string_view path) {
    std::ifstream in(Resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    // For an empty file this insertion sets the fail flag on ss, yet str() still gives an empty
    // string, so an empty file stays distinct from an unreadable one.
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<uint8_t>> PersistentData::ReadBytes(std::string_view path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool PersistentData::WriteText(std::string_view path, std::string_view text) {
    std::string error;
    if (WriteFileAtomically(Resolve(path), text, error)) return true;
    Log::Error("[PersistentData] " + error);
    return false;
}

bool PersistentData::WriteBytes(std::string_view path, const std::vector<uint8_t>& bytes) {
    return WriteText(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool PersistentData::DeleteFile(std::string_view path) {
    std::error_code ec;
    std::string p = Resolve(path);
    if (!fs::exists(p, ec)) return true;
    fs::remove(p, ec);
    if (!ec) return !fs::exists(p, ec);
    Log::Error("[PersistentData] Could not delete \"" + p + "\": " + ec.message());
    return false;
}

bool PersistentData::DeleteDirectory(std::string_view path) {
    std::error_code ec;
    std::string p = Resolve(path);
    if (!fs::exists(p, ec)) return true;
    fs::remove_all(p, ec);
    if (!ec) return !fs::exists(p, ec);
    Log::Error("[PersistentData] Could not delete the folder \"" + p + "\": " + ec.message());
    return false;
}

bool PersistentData::CopyFile(std::string_view from, std::string_view to) {
    // The source is read whole before the target is written, so copying a file onto itself keeps
    // its content. ReadText logs nothing, hence the message below; WriteText logs its own failure.
    auto bytes = ReadText(from);
    if (!bytes) {
        Log::Error("[PersistentData] Could not read \"" + Resolve(from) + "\" to copy it.");
        return false;
    }
    return WriteText(to, *bytes);
}

std::vector<std::string> PersistentData::ListFiles(std::string_view directory) { return List(Resolve(directory), false); }
std::vector<std::string> PersistentData::ListDirectories(std::string_view directory) { return List(Resolve(directory), true); }

}  // namespace platform::device
