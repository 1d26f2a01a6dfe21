/*
 * Tests the scripted date and time pickers, and the listing of files by creation time. The picker
 * test opens one picker after another and collects what their callbacks report, so the final list
 * shows which answers got through. The file test writes into a temporary folder and accepts two
 * outcomes, because whether birth times exist depends on the file system it runs on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/device/NativeDialogs.h"
#include "platform/device/PersistentData.h"
#include "platform/system/TimeSpan.h"
#include "platform/testing/World.h"

namespace platform::device {
namespace {

TEST(NativePickersTest, ScriptedAnswersRunTheirCallbackAndCancelRunsNothing) {
    testkit::World world;
    std::vector<std::string> picked;
    NativeDialogs::ShowDatePicker(2026, 12, 25, [&](int y, int m, int d) { picked.push_back(std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d)); });
    auto open = NativeDialogs::OpenPicker();
    // Stops the test here if nothing is open, since the next lines dereference the value.
    ASSERT_TRUE(open);
    EXPECT_EQ(open->kind, NativePicker::Kind::Date);
    EXPECT_EQ(std::tie(open->year, open->month, open->day), std::make_tuple(2026, 12, 25)) << "opens on the given date";
    EXPECT_FALSE(NativeDialogs::PickTime(10, 30)) << "no time picker is open";
    // 2027 is not a leap year. The refused answer must leave the picker open, because the next
    // line answers the same one with 29 February 2028.
    EXPECT_FALSE(NativeDialogs::PickDate(2027, 2, 29)) << "no such day";
    EXPECT_TRUE(NativeDialogs::PickDate(2028, 2, 29));
    EXPECT_FALSE(NativeDialogs::OpenPicker());

    NativeDialogs::ShowTimePicker(9, 5, [&](int h, int m) { picked.push_back(std::to_string(h) + ":" + std::to_string(m)); });
    // Hours end at 23; as with the date, a refused time keeps the picker open for the valid answer
    // that follows.
    EXPECT_FALSE(NativeDialogs::PickTime(24, 0));
    EXPECT_TRUE(NativeDialogs::PickTime(23, 59));

    NativeDialogs::ShowDatePicker(2026, 1, 1, [&](int, int, int) { picked.push_back("after cancel"); });
    EXPECT_TRUE(NativeDialogs::CancelPicker());
    EXPECT_FALSE(NativeDialogs::PickDate(2026, 1, 2)) << "closed";
    EXPECT_FALSE(NativeDialogs::CancelPicker());
    // Two entries prove that neither the refused answers nor the cancelled picker ran a callback.
    // The numbers carry no zero padding because the callbacks use std::to_string.
    EXPECT_EQ(picked, (std::vector<std::string>{"2028-2-29", "23:59"}));
}

// Sets both the access and the write time. It returns void because ASSERT_EQ needs that, and a
// failure leaves only this helper, not the calling test.
void SetWriteTime(const std::string& path, int64_t unixSeconds) {
    const timespec times[2] = {{unixSeconds, 0}, {unixSeconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(PersistentDataTest, FilesAreListedWithTheirCreationTimesOldestFirst) {
    testkit::World world;
    testkit::TempDir dir;
    PersistentData::SetPath(dir.path());
    // Made in this order, and given write times in the same order, so that where the file system keeps no
    // birth time the write times order them against their names.
    PersistentData::WriteText("SnapShotsToAdd/c.txt", "1");
    PersistentData::WriteText("SnapShotsToAdd/b.txt", "2");
    PersistentData::WriteText("SnapShotsToAdd/a.txt", "3");
    SetWriteTime(PersistentData::Combine("SnapShotsToAdd/c.txt"), 1000);
    SetWriteTime(PersistentData::Combine("SnapShotsToAdd/b.txt"), 2000);
    SetWriteTime(PersistentData::Combine("SnapShotsToAdd/a.txt"), 3000);
    // A folder among the files, which the listing has to leave out.
    PersistentData::CreateDirectory("SnapShotsToAdd/folder");

    const std::vector<FileEntry> files = PersistentData::ListFilesByCreationTime("SnapShotsToAdd");
    ASSERT_EQ(files.size(), 3u) << "files only";
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (size_t i = 0; i < files.size(); ++i) {
        // Looks the time up again through the listed path, so path and time must belong to the
        // same file.
        EXPECT_EQ(PersistentData::GetCreationTimeUtc(files[i].path), files[i].creationTimeUtc);
        if (i > 0) {
            EXPECT_LE(files[i - 1].creationTimeUtc, files[i].creationTimeUtc);
            if (files[i - 1].creationTimeUtc == files[i].creationTimeUtc) EXPECT_LT(files[i - 1].path, files[i].path) << "ties by name";
        }
    }
    // Reverses the tick conversion to get whole Unix seconds.
    const int64_t first = (files[0].creationTimeUtc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // 1000 is the write time given to c.txt. Seeing it first means the listing fell back to write
    // times, since a birth time would lie close to the present.
    if (first == 1000) {
        // No birth times here: the write times order them, against their names.
        EXPECT_EQ(files[0].path, PersistentData::Combine("SnapShotsToAdd/c.txt"));
        EXPECT_EQ(files[2].path, PersistentData::Combine("SnapShotsToAdd/a.txt"));
    } else {
        // Birth times (made a moment ago, whatever the write times say; the file system may give two the same).
        EXPECT_LT(std::abs(first - now), 600) << first;
    }

    EXPECT_TRUE(PersistentData::ListFilesByCreationTime("Missing").empty());
    EXPECT_FALSE(PersistentData::GetCreationTimeUtc("Missing/x.txt"));
    // The override outlives this test, so it is cleared before the temporary folder goes out of
    // use.
    PersistentData::SetPath("");
}

}  // namespace
}  // namespace platform::device
