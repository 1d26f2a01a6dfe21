/*
 * Runs the folder checks against real temporary folders and compares parts of the returned
 * sentences, so the wording around those parts can change. Each test works inside its own TempDir,
 * so none depends on what another left.
 */
#include "app/AppFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/testing/World.h"

namespace AppFolders = nookhaven::AppFolders;
using platform::testkit::TempDir;

namespace {
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST(AppFolders, ContentMustBeAReadableFolder) {
    TempDir dir;
    dir.Write("file.json", "{}");
    EXPECT_EQ(AppFolders::CheckContent(dir.path()), "");
    EXPECT_TRUE(Has(AppFolders::CheckContent(dir.File("file.json")), "is a file, not a folder"));
    EXPECT_TRUE(Has(AppFolders::CheckContent(dir.File("missing")), "does not exist"));
}

TEST(AppFolders, DataFolderIsMadeAndWrittenOrTheReasonGiven) {
    TempDir dir;
    // Two levels that do not exist yet, so the parent has to be made as well.
    const std::string nested = dir.File("a/b");
    EXPECT_EQ(AppFolders::PrepareData(nested), "");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(std::filesystem::is_empty(nested)) << "the write check leaves nothing behind";

    // Under a file: fails for root too, with the system's reason.
    dir.Write("plain", "x");
    // exists() is false below a plain file, so the refusal comes from create_directories and not
    // from the file test.
    const std::string error = AppFolders::PrepareData(dir.File("plain/data"));
    EXPECT_TRUE(Has(error, "cannot be created")) << error;
    EXPECT_TRUE(Has(error, std::strerror(ENOTDIR))) << error;
    EXPECT_TRUE(Has(AppFolders::PrepareData(dir.File("plain")), "is a file, not a folder"));
}

TEST(AppFolders, FreshDataFoldersAreNewAndEmpty) {
    TempDir dir;
    const char* before = std::getenv("TMPDIR");
    // Copied, because setenv may invalidate the pointer getenv gave.
    const std::string saved = before ? before : "";
    ::setenv("TMPDIR", dir.path().c_str(), 1);
    std::string error;
    auto a = AppFolders::MakeFreshData(error);
    auto b = AppFolders::MakeFreshData(error);
    ::setenv("TMPDIR", dir.File("missing").c_str(), 1);
    // mkdtemp makes no parent folders, so this call fails and fills error.
    auto none = AppFolders::MakeFreshData(error);
    if (before) ::setenv("TMPDIR", saved.c_str(), 1);
    else ::unsetenv("TMPDIR");

    // TMPDIR is already restored here, since a failing ASSERT leaves the test at once; the lines
    // below dereference both results.
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(std::filesystem::path(*a).parent_path(), std::filesystem::path(dir.path()));
    EXPECT_TRUE(std::filesystem::is_empty(*a));
    EXPECT_FALSE(none);
    EXPECT_TRUE(Has(error, std::strerror(ENOENT))) << error;
}
