#pragma once
// The stored form of snapshot records (for the database's reader and writer and the server's replies).
#include <optional>
#include <string>

#include "platform/system/JsonGlue.h"
#include "qa/snapshots/SnapShot.h"

namespace VuvodFramework::Cheats {

struct SnapShotJson {
    // The 13 stored members, in order: idServer, branch, timestamp, file, type, author, prevFile, nextFile,
    // name, description, important, version, os.
    static platform::OrderedJson Write(const SnapShot& snapShot);
    // From one stored object; none (with the reason) when it is not an object or a member has the wrong
    // kind. Missing members keep their defaults.
    static std::optional<SnapShot> Read(const platform::OrderedJson& value, std::string& error);
};

}  // namespace VuvodFramework::Cheats
