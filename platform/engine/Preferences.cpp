#include "platform/engine/Preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <fcntl.h>

#include "platform/system/DateTime.h"
#include "platform/system/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
std::shared_ptr<PreferenceStore>& Slot() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}
bool& ChangedFlag() {
    static bool changed = false;
    return changed;
}
}  // namespace

// ---- file store ----

FilePreferenceStore::FilePreferenceStore(std::string path) : _path(std::move(path)) { Load(); }

void FilePreferenceStore::Load() {
    std::error_code ec;
    if (!fs::exists(_path, ec)) return;
    std::ifstream in(_path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        nlohmann::json j = nlohmann::json::parse(ss.str());
        if (!j.is_object()) throw std::runtime_error("the top level is not an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& v = it.value();
            if (!v.is_object() || !v.contains("type") || !v.contains("value")) continue;
            std::string type = v["type"].get<std::string>();
            if (type == "int" && v["value"].is_number_integer()) values[it.key()] = v["value"].get<int>();
            else if (type == "float" && v["value"].is_number()) values[it.key()] = v["value"].get<float>();
            else if (type == "string" && v["value"].is_string()) values[it.key()] = v["value"].get<std::string>();
        }
    } catch (const std::exception& e) {
        values.clear();
        std::string aside = _path + ".corrupt-" + DateTime::UtcNow().ToString("yyyyMMddHHmmss");
        fs::rename(_path, aside, ec);
        _setAside = ec ? std::string() : aside;
        Log::Error("[Preferences] The stored preferences at \"" + _path + "\" could not be read (" + e.what() +
                   "); the file was kept as \"" + _setAside + "\" and the game starts with none.");
    }
}

bool FilePreferenceStore::Flush() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v)) j[k] = {{"type", "int"}, {"value", *i}};
        else if (auto* f = std::get_if<float>(&v)) j[k] = {{"type", "float"}, {"value", *f}};
        else j[k] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
    }
    std::string text = j.dump(1);
    std::error_code ec;
    fs::path target(_path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = _path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Error("[Preferences] Could not write \"" + tmp + "\": " + std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            const std::string why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            Log::Error("[Preferences] Writing \"" + tmp + "\" failed: " + why);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    fs::rename(tmp, target, ec);
    if (ec) {
        Log::Error("[Preferences] Could not replace \"" + _path + "\": " + ec.message());
        return false;
    }
    return true;
}

// ---- facade ----

std::recursive_mutex& Preferences::Mutex() {
    static std::recursive_mutex m;
    return m;
}

void Preferences::SetStore(std::shared_ptr<PreferenceStore> store) {
    std::lock_guard lock(Mutex());
    Slot() = store ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
    ChangedFlag() = false;
}

std::shared_ptr<PreferenceStore> Preferences::Store() {
    std::lock_guard lock(Mutex());
    return Slot();
}

bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    return Slot()->values.count(key) > 0;
}

int Preferences::GetInt(std::string_view key, int d) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it == Slot()->values.end()) return d;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return d;
}

float Preferences::GetFloat(std::string_view key, float d) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it == Slot()->values.end()) return d;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return d;
}

std::string Preferences::GetString(std::string_view key, std::string_view d) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it == Slot()->values.end()) return std::string(d);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(d);
}

void Preferences::SetInt(std::string_view key, int v) {
    std::lock_guard lock(Mutex());
    Slot()->values.insert_or_assign(std::string(key), v);
    ChangedFlag() = true;
}

void Preferences::SetFloat(std::string_view key, float v) {
    std::lock_guard lock(Mutex());
    Slot()->values.insert_or_assign(std::string(key), v);
    ChangedFlag() = true;
}

void Preferences::SetString(std::string_view key, std::string_view v) {
    std::lock_guard lock(Mutex());
    Slot()->values.insert_or_assign(std::string(key), std::string(v));
    ChangedFlag() = true;
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(Mutex());
    auto it = Slot()->values.find(key);
    if (it != Slot()->values.end()) {
        Slot()->values.erase(it);
        ChangedFlag() = true;
    }
}

void Preferences::DeleteAll() {
    std::lock_guard lock(Mutex());
    Slot()->values.clear();
    ChangedFlag() = true;
}

bool Preferences::Save() {
    std::lock_guard lock(Mutex());
    bool ok = Slot()->Flush();
    if (ok) ChangedFlag() = false;
    return ok;
}

bool Preferences::SaveIfChanged() {
    std::lock_guard lock(Mutex());
    return ChangedFlag() ? Save() : true;
}

bool Preferences::Changed() {
    std::lock_guard lock(Mutex());
    return ChangedFlag();
}

}  // namespace platform
