/*
 * Finds the library's directories by searching the project tree for part of a path. The two
 * directory getters search on their first call and keep the answer for the rest of the run, even
 * an empty one, so a directory created or moved later is not noticed.
 */
#include "core/util/ZQV_FrameworkEditorPaths.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/system/Log.h"

namespace ZQV_Framework {

const std::string& ZQV_FrameworkEditorPaths::SystemSlash() {
    static const std::string slash = "/";
    return slash;
}

const std::string& ZQV_FrameworkEditorPaths::EditorResourcesDirectoryPath() {
    static const std::string path = GetDirectoryWithPartialPath("ZQV Framework" + SystemSlash() + "EditorResources");
    return path;
}

const std::string& ZQV_FrameworkEditorPaths::ScriptsDirectoryPath() {
    static const std::string path = GetDirectoryWithPartialPath("ZQV Framework" + SystemSlash() + "Scripts");
    return path;
}

std::string ZQV_FrameworkEditorPaths::GetDirectoryWithPartialPath(std::string_view partialPath, const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> stack{root};
    while (!stack.empty()) {
        std::string dir = stack.back();
        stack.pop_back();
        std::vector<std::string> subdirectories;
        std::error_code ec;
        fs::directory_iterator it(dir, ec);
        if (ec) {
            // A missing root ends here as well: it is logged, the stack is empty and the result is
            // an empty string.
            platform::Log::Error("Directory " + dir + " couldn't be read from.");
            continue;
        }
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            std::error_code typeError;
            if (it->is_directory(typeError)) subdirectories.push_back(dir + SystemSlash() + it->path().filename().string());
        }
        std::sort(subdirectories.begin(), subdirectories.end());  // a stable listing order
        // Siblings are all tested before any is entered. The stack then hands back the last one
        // pushed, so of A and B without a match, B is searched first.
        for (const std::string& sub : subdirectories) {
            // The search for a dot starts after the root, so a root such as "../Assets" is not
            // ruled out by its own dots. A skipped directory is not entered either.
            if (sub.find('.', root.size()) != std::string::npos) continue;
            // This is a plain substring test on the whole path, so "Scripts" would also accept
            // "ScriptsOld".
            if (sub.find(partialPath) != std::string::npos) return sub;
            stack.push_back(sub);
        }
    }
    return {};
}

}  // namespace ZQV_Framework
