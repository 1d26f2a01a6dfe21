#pragma once
#include <string>
#include <string_view>

namespace ZQV_Framework {

// Where the library's editor resources and scripts sit in the project (editor tooling).
class ZQV_FrameworkEditorPaths {
public:
    // "/" (a backslash only inside the Windows editor, which this build never is).
    static const std::string& SystemSlash();
    static const std::string& EditorResourcesDirectoryPath();
    static const std::string& ScriptsDirectoryPath();

    // The first directory under `root` whose path contains `partialPath`, depth first, skipping any path
    // with a "." below the root; empty when there is none. Unreadable directories are logged and skipped.
    static std::string GetDirectoryWithPartialPath(std::string_view partialPath, const std::string& root = "Assets");
};

}  // namespace ZQV_Framework
