/*
 * Leads from the player's age to a picture on the screen. Once the age is known, the configuration
 * comes from preferences or from the service, and ActivateConfig clears unused pictures and starts
 * PrepareNextAd for the placement sizes. That routine draws an app and a picture, downloads the
 * file if needed and puts the pair into _nextAdSetup. The show methods take a pair from there,
 * hand it to an item and start preparing the next. Preferences hold the configuration, its time
 * stamp, the age group and the last impression; without an active configuration a show returns
 * false.
 */
#include "services/crosspromo/CrossPromoManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/util/SubtractiveGenerator.h"
#include "platform/device/InstalledApps.h"
#include "platform/device/PersistentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneReader.h"
#include "platform/input/Screen.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/CCPA.h"
#include "services/crosspromo/CrossPromoItem.h"
#include "services/crosspromo/NetworkRandom.h"
#include "services/web/HttpRequestCore.h"
#include "services/web/WebServices.h"

namespace BrackenfoldCrossPromo {

using platform::Log;
using platform::Preferences;
using platform::device::PersistentData;
using platform::net::HttpClient;
using platform::net::HttpOperation;
using platform::net::HttpResultKind;
using Brackenfold::Http::AbortUnlessFinished;

namespace {
constexpr char kSeparator = std::filesystem::path::preferred_separator;

int64_t NowUnixSeconds() { return static_cast<int64_t>(std::floor(platform::DeviceClock::UtcNow().ToUnixSeconds())); }

// Reads a time stamp kept as text. A missing key and an unreadable text both give none; a caller
// that must tell them apart has to ask HasKey itself, as LoadConfigIfNecessary does.
std::optional<int64_t> StoredSeconds(const char* key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::string text = Preferences::GetString(key);
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "120" gives 120, while "120s" stops early and an empty text
    // fails, and both give none.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

CrossPromoManager* CrossPromoManager::Instance() {
    // Lets a caller reach the manager before its Awake has run. The result is null when the scene
    // has none.
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<CrossPromoManager>();
    return _instance.Get();
}

CrossPromoItem* CrossPromoManager::Fullscreen() const { return _fullscreen.Get(); }
CrossPromoItem* CrossPromoManager::Banner() const { return _largeBanner.Get(); }

// These names are stored in preferences and, in lower case, sent to the service. Changing one
// makes UpdateAgeGroup see a new group and drop the stored configuration.
std::string CrossPromoManager::AgeGroupName(AgeGroup group) {
    switch (group) {
        case AgeGroup::Kid: return "Kid";
        case AgeGroup::Adult: return "Adult";
        default: return "Unknown";
    }
}

std::string CrossPromoManager::MediaFolder() { return PersistentData::Combine("crosspromo"); }

bool CrossPromoManager::IsPlainName(std::string_view name) {
    // Letters, digits, '.', '_' and '-' only: no separator, no control character, no escape that could
    // turn into one; and not a step to this folder or its parent.
    if (name.empty() || name.size() > MaxNameLength || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        // Compared as unsigned, so the bytes of a non-ASCII character lie above 'z' and are
        // refused.
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '.' || c == '_' || c == '-';
    });
}

std::optional<std::string> CrossPromoManager::MediaFilePath(const std::string& appId, const std::string& filename) {
    if (!IsPlainName(appId) || !IsPlainName(filename)) return std::nullopt;
    auto folder = PersistentData::ResolveInside(MediaFolder(), appId);
    if (!folder) return std::nullopt;
    return PersistentData::ResolveInside(*folder, filename);
}

std::string CrossPromoManager::RequestBody(std::string_view storeId, std::string_view ageCategory) {
    // The store id stands in a GraphQL text inside a JSON text: escaped for each (no change for a plain
    // id), so no id can change the query. Control characters are dropped.
    auto escape = [](std::string_view text) {
        std::string out;
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 0x20) continue;
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out;
    };
    // The first pass turns a quote into two characters and the second into four; JSON decoding
    // brings it back to two and the GraphQL reader to one. ageCategory is inserted as it stands,
    // so it must be a plain word; LoadConfig passes the lower-case name of the age group.
    return std::string("{\"query\": \"query { application(googleId: \\\"") + escape(escape(storeId)) + "\\\", ageCategory: \\\"" +
           std::string(ageCategory) +
           "\\\") { id name googleId spacingLength crossSale { id name googleId media { filename imageSize enabled } weight clickUrl "
           "impressionUrl} }, cdnUrl } \"}";
}

// ---- configuration ----

void CrossPromoManager::Awake() {
    // A second manager, for instance from a scene loaded again, removes itself before it starts
    // loading. The comparison with this lets a manager that Instance() has already found carry on.
    if (_instance && _instance.Get() != this) {
        platform::Object::Destroy(this);
        return;
    }
    _instance = this;
    // Keeps the configuration, the prepared pairs and the created items across scene changes.
    platform::Object::DontDestroyOnLoad(gameObject());
    if (!_canvasScaler) _canvasScaler = GetComponent<platform::CanvasScaler>();
    // 0 scales the canvas by its width and 1 by its height: 1080x1920 gives 0, while 1920x1080 and
    // a square screen give 1.
    if (_canvasScaler) _canvasScaler->SetMatchWidthOrHeight(platform::Screen::width() < platform::Screen::height() ? 0.f : 1.f);
    UpdateAgeGroup();
}

bool CrossPromoManager::AgeAnswered() {
    if (CCPA::isMinor()) return true;  // a minor by an opt-out stays one whatever the age
    // A stored kNoAge counts as unanswered, just like a missing key.
    return Preferences::HasKey(AgeKey) && Preferences::GetInt(AgeKey, kNoAge) != kNoAge;
}

platform::Routine CrossPromoManager::WaitForTheAge() {
    Log::Info("[CrossPromo] The player's age is not known yet; the configuration waits for the age gate.");
    while (!AgeAnswered()) co_await platform::NextFrame{};
    // AgeAnswered now holds, so this second call gets past the check that started the wait and
    // goes on to the configuration.
    UpdateAgeGroup();
}

void CrossPromoManager::UpdateAgeGroup() {
    // Nothing that carries an age category leaves, and nothing is stored for an age group, before the age
    // is known: an unanswered player would otherwise count as an adult.
    if (!AgeAnswered()) {
        StartCoroutine(WaitForTheAge());
        return;
    }
    _ageGroup = CCPA::isMinor() ? AgeGroup::Kid : AgeGroup::Adult;
    const std::string name = AgeGroupName(_ageGroup);
    Log::Info("[CrossPromo] defined age group: " + name);
    if (Preferences::HasKey(ConfigAgeGroupKey)) {
        const std::string stored = Preferences::GetString(ConfigAgeGroupKey);
        // The stored configuration was fetched for the other category. With "Adult" stored and
        // "Kid" now, data and stamp are both deleted, and LoadConfigIfNecessary finds nothing and
        // requests a new one.
        if (stored != name) {
            Log::Info("[CrossPromo] Age group has changed from '" + stored + "' to '" + name + "', resetting config cache");
            Preferences::DeleteKey(ConfigDataKey);
            Preferences::DeleteKey(ConfigTimeStampKey);
            Preferences::Save();
        }
    }
    // Written after the comparison above, which needs the group of the previous run.
    Preferences::SetString(ConfigAgeGroupKey, name);
    Preferences::Save();
    LoadConfigIfNecessary();
}

// Chooses between the stored copy and a request. With a stamp of 1000, a clock at 1600 and a
// configCacheTime of 3600, the copy is 600 seconds old and is used; from 3600 seconds on a new one
// is requested.
void CrossPromoManager::LoadConfigIfNecessary() {
    const auto stamp = StoredSeconds(ConfigTimeStampKey);
    if (!Preferences::HasKey(ConfigDataKey) || !Preferences::HasKey(ConfigTimeStampKey)) {
        Log::Info("[CrossPromo] Config is empty, requesting new");
        StartCoroutine(LoadConfig());
        return;
    }
    // An unreadable stamp counts as expired: the copy's age is unknown.
    const int64_t age = stamp ? NowUnixSeconds() - *stamp : INT64_MAX;
    if (age < configCacheTime) {
        Log::Info("[CrossPromo] Using existent config file from " + std::to_string(*stamp) + " as its only " + std::to_string(age) +
                  " seconds old");
        std::string error;
        if (auto data = CrossPromoData::Parse(Preferences::GetString(ConfigDataKey), error)) ActivateConfig(*data);
        else Log::Error("[CrossPromo] The stored config could not be read: " + Log::Quote(error));
        return;
    }
    Log::Info("Config is: " + (stamp ? std::to_string(age) : std::string("unknown")) + " seconds old, requesting new");
    StartCoroutine(LoadConfig());
}

// Requests the configuration for the current age group, so _ageGroup must be settled first;
// UpdateAgeGroup sees to that. A missing store id or service address ends the routine before
// anything is sent.
platform::Routine CrossPromoManager::LoadConfig() {
    std::string storeId;
    if (auto* id = platform::Resources::Load<CrossPromoID>(CrossPromoID::ResourcePath)) storeId = id->googleId;
    else
        Log::Error("CrossPromoID not found in Resources/CrossPromo. Please create one using the Brackenfold/CrossPromo/Create Cross Promo ID menu");
    if (storeId.empty()) {
        Log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");
        co_return;
    }
    const auto endpoint = Brackenfold::Http::WebServices::Endpoint(ConfigHost, "/graphql");
    if (!endpoint) {
        Log::Error("[CrossPromo] API Error: the configuration service's address is not set");
        co_return;
    }
    std::string category = AgeGroupName(_ageGroup);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(category.begin(), category.end(), category.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    platform::net::HttpRequest request;
    request.method = "POST";
    request.url = *endpoint;
    request.body = RequestBody(storeId, category);
    request.contentType = "application/json; charset=UTF-8";
    request.maxReplyBytes = MaxConfigReplyBytes;
    request.deadlineSeconds = 30;
    // The guard holds the operation in the routine's frame, so the reference taken from Result()
    // below stays valid after the wait.
    AbortUnlessFinished guard{HttpClient::Send(std::move(request))};
    co_await std::static_pointer_cast<platform::AsyncOperation>(guard.operation);
    const auto& result = guard.operation->Result();
    switch (result.kind) {
        case HttpResultKind::ConnectionError:
        case HttpResultKind::ProtocolError:
        case HttpResultKind::DataProcessingError:
            Log::Error("[CrossPromo] API Error: " + Log::Quote(result.error));
            break;
        case HttpResultKind::Success: {
            Log::Info("[CrossPromo] Config json from API: " + Log::Quote(result.body));
            std::string error;
            auto data = CrossPromoData::Parse(result.body, error);
            // Leaves before anything is written: an unreadable reply neither replaces the stored
            // copy nor renews its stamp.
            if (!data) {
                Log::Error("[CrossPromo] The config from the API could not be read, nothing is kept: " + Log::Quote(error));
                break;
            }
            // The stored copy is rewritten with every save: a long reply is kept as what the game reads of
            // it, and one still too long only for this run.
            std::string stored = result.body.size() <= MaxStoredConfigBytes ? result.body : data->ToJson();
            // Checked again because even the reduced form can be too long. In that case data and
            // stamp both stay as they were, so a later start does not take this reply for stored.
            if (stored.size() <= MaxStoredConfigBytes) {
                Preferences::SetString(ConfigDataKey, stored);
                // Stamp and data are written together; the age of the copy counts from the arrival
                // of the reply.
                Preferences::SetString(ConfigTimeStampKey, std::to_string(NowUnixSeconds()));
                Preferences::Save();
            } else {
                Log::Warning("[CrossPromo] The config holds " + std::to_string(stored.size()) + " bytes the game uses, over the " +
                             std::to_string(MaxStoredConfigBytes) + " kept; it is used for this run only.");
            }
            // Reached whether or not the reply was stored: storing affects later runs, not this
            // one.
            ActivateConfig(*data);
            break;
        }
        case HttpResultKind::InProgress: break;
        default: Log::Error("[CrossPromo] wrong result argument");
    }
}

void CrossPromoManager::ActivateConfig(const CrossPromoData& data) {
    // Taken over even when empty: a reply without an application switches promotion off, and
    // ShowItem then throws for want of a configuration.
    _appConfig = data.data.application;
    _cdnUrl = data.data.cdnUrl;
    if (!_appConfig) return;
    Log::Info("[CrossPromo] Activating config with " + std::to_string(_appConfig->crossSale.size()) + " cross apps");
    // Runs before the downloads start, so it judges the files left from earlier configurations and
    // not ones still being written.
    CleanupCrossPromoStorage();
    // The list names the seven sizes of ImageSize. Each gets its own routine, so a slow download
    // for one does not hold up the others.
    for (ImageSize size : {ImageSize::InterstitialLandscape, ImageSize::InterstitialPortrait, ImageSize::Rectangle, ImageSize::LargeBanner,
                           ImageSize::InlineRectangle, ImageSize::Banner, ImageSize::Icon})
        StartCoroutine(PrepareNextAd(size));
}

// Brings the media folder in line with the active configuration. If that names app "a1" with
// "x.png", then a1/y.png is deleted, a1/x.png stays, and a folder "b2" of an unknown app goes with
// its files. Pictures that are not enabled still count as named and are kept.
void CrossPromoManager::CleanupCrossPromoStorage() {
    const std::string folder = MediaFolder();
    if (!PersistentData::DirectoryExists(folder) || !_appConfig) return;
    auto removeFile = [](const std::string& path) {
        Log::Info("[CrossPromo] removing unused media: " + Log::Quote(path));
        PersistentData::DeleteFile(path);
    };
    for (const std::string& sub : PersistentData::ListDirectories(folder)) {
        // The last part of the path is the app id, because MediaFilePath names the folder after
        // it.
        const std::string name = std::filesystem::path(sub).filename().string();
        bool known = false;
        for (const auto& app : _appConfig->crossSale) {
            if (app.id != name) continue;
            known = true;
            for (const std::string& file : PersistentData::ListFiles(sub)) {
                const std::string fileName = std::filesystem::path(file).filename().string();
                const bool named = std::any_of(app.media.begin(), app.media.end(), [&](const CrossPromoMedia& m) { return m.filename == fileName; });
                if (!named) removeFile(file);
            }
        }
        if (known) continue;
        for (const std::string& file : PersistentData::ListFiles(sub)) removeFile(file);
        PersistentData::DeleteDirectory(sub);
    }
}

// ---- preparing placements ----

bool CrossPromoManager::CheckGooglePackageForInstall(const std::string& packageName) {
    const auto answer = platform::device::InstalledApps::Query(packageName);
    if (answer.Failed()) {
        Log::Warning("[CrossPromo] can't test if " + Log::Quote(packageName) + " app installed. Reason: " + Log::Quote(answer.error));
        return false;
    }
    return answer.installed;
}

// The result points into _appConfig and is valid until the next ActivateConfig replaces it; a
// routine has to copy the app before it waits.
const CrossPromoPromotedApplication* CrossPromoManager::ChooseAppForAd(ImageSize size) const {
    if (!_appConfig) {
        Log::Info("[CrossPromo] can't find any application to promote, app config isn't set");
        return nullptr;
    }
    const auto& apps = _appConfig->crossSale;
    if (apps.empty()) {
        Log::Info("[CrossPromo] can't find any application to promote, crossSale list is empty");
        return nullptr;
    }
    std::vector<std::string> excluded;
    for (const auto& app : apps) {
        if (!CheckGooglePackageForInstall(app.googleId)) continue;
        Log::Info("[CrossPromo] app " + Log::Quote(app.id) + " won't be advertised as already installed");
        // Excluded by id, which is what DrawByWeight compares, although the installation is looked
        // up by googleId.
        excluded.push_back(app.id);
    }
    const std::string sizeText = CrossPromoMedia::ImageSizeString(size);
    // A fresh generator for this draw, seeded from the clock's millisecond. DrawByWeight receives
    // the sample as an argument, so equal arguments give the same app.
    Brackenfold::SubtractiveGenerator generator(platform::DeviceClock::Now().Millisecond());
    return DrawByWeight(apps, excluded, sizeText, generator.NextDouble());
}

const CrossPromoPromotedApplication* CrossPromoManager::DrawByWeight(const std::vector<CrossPromoPromotedApplication>& apps,
                                                                    const std::vector<std::string>& excluded, const std::string& sizeText,
                                                                    double sample) {
    // The pool holds each eligible app's id `weight` times, in order; it is walked by its runs, so a weight
    // the service sends (up to 2^31-1 each) costs no memory. A weight below 0 adds nothing.
    struct Run {
        // Points into apps, which stays unchanged during the call.
        const std::string* id;
        uint64_t end;  // the pool's size after this app's entries
    };
    std::vector<Run> runs;
    uint64_t total = 0;
    for (const auto& app : apps) {
        if (std::find(excluded.begin(), excluded.end(), app.id) != excluded.end()) continue;
        if (std::none_of(app.media.begin(), app.media.end(), [&](const CrossPromoMedia& m) { return m.imageSize == sizeText; })) continue;
        if (app.weight < 0) Log::Warning("[CrossPromo] app " + Log::Quote(app.id) + " has a negative weight; it is never drawn");
        // A weight of 0 is left out too, so the runs are not empty and their ends strictly rise.
        // Weights 2 and 3 give the ends 2 and 5.
        if (app.weight <= 0) continue;
        total += static_cast<uint64_t>(app.weight);
        runs.push_back({&app.id, total});
    }
    // Without an eligible app, total - 1 below would wrap round to the largest value and runs
    // would be empty.
    if (total == 0) return nullptr;
    // With a total of 5, a sample of 0.5 gives 2.5, cut down to entry 2. The minimum covers a
    // sample of 1 or rounding up to the total: 5 becomes 4, the last entry.
    const auto drawn = std::min(total - 1, static_cast<uint64_t>(sample * static_cast<double>(total)));
    // Finds the first run that ends after the drawn entry. With the ends 2 and 5, entries 0 and 1
    // belong to the first app and 2 to 4 to the second. A run is found because drawn is below the
    // last end.
    const auto run = std::upper_bound(runs.begin(), runs.end(), drawn, [](uint64_t at, const Run& r) { return at < r.end; });
    for (const auto& app : apps)
        if (app.id == *run->id) return &app;
    return nullptr;
}

// Draws evenly among the app's enabled pictures of that size; null when there are none. The result
// points into app, so app must outlive its use.
const CrossPromoMedia* CrossPromoManager::ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size) {
    const std::string sizeText = CrossPromoMedia::ImageSizeString(size);
    std::vector<const CrossPromoMedia*> candidates;
    for (const auto& m : app.media)
        if (m.enabled && !sizeText.empty() && m.imageSize == sizeText) candidates.push_back(&m);
    if (candidates.empty()) return nullptr;
    // Drawn when a reply arrives: from the network's own generator, never the game's seeded one.
    return candidates[static_cast<size_t>(NetworkRandom::Range(0, static_cast<int32_t>(candidates.size())))];
}

// A value means "still to be downloaded"; none means the file is there or its name was refused.
// PrepareNextAd rules out the refused case beforehand. The app's folder is created on the way,
// ready for the write that follows.
std::optional<std::string> CrossPromoManager::CheckIfMediaFileDownloaded(const std::string& appId, const std::string& filename) {
    const auto file = MediaFilePath(appId, filename);
    if (!file) return std::nullopt;
    PersistentData::CreateDirectory(std::filesystem::path(*file).parent_path().string());
    if (PersistentData::FileExists(*file)) return std::nullopt;
    return appId + kSeparator + filename;
}

// Gives the part of url below baseUrl as a local path. "a1/x.png" keeps its folder, with the
// platform's separator; a bare "x.png" gets "." and a separator in front; and when no relative
// address can be made, just that prefix remains.
std::string CrossPromoManager::GetRelativePath(std::string_view baseUrl, std::string_view url) {
    std::string relative = platform::net::Url::MakeRelative(baseUrl, url).value_or(std::string());
    std::replace(relative.begin(), relative.end(), '/', kSeparator);
    if (relative.find(kSeparator) == std::string::npos) relative = std::string(".") + kSeparator + relative;
    return relative;
}

// Fills one placement: draw an app, draw its picture, download it if needed, then publish the
// pair. A failed step ends the routine with the placement unchanged; the next show attempt that
// finds nothing ready starts it again.
platform::Routine CrossPromoManager::PrepareNextAd(ImageSize size) {
    const std::string sizeName = CrossPromoMedia::ImageSizeName(size);
    const CrossPromoPromotedApplication* chosen = ChooseAppForAd(size);
    if (!chosen) {
        Log::Info("[CrossPromo] Can't prepare next ad for placement: " + sizeName + ". There are no apps with media of such dimension");
        co_return;
    }
    // Copies: the configuration outlives the routine, but the pair is kept by value.
    const CrossPromoPromotedApplication app = *chosen;
    const CrossPromoMedia* chosenMedia = ChooseMediaBySize(app, size);
    if (!chosenMedia) {
        Log::Info("[CrossPromo]  Can't prepare next ad for placement: " + sizeName + ". There are no media of such a size for app " + Log::Quote(app.name));
        co_return;
    }
    const CrossPromoMedia media = *chosenMedia;
    const auto file = MediaFilePath(app.id, media.filename);
    if (!file) {
        Log::Error("[CrossPromo] The picture \"" + Log::Quote(media.filename) + "\" of app \"" + Log::Quote(app.id) +
                   "\" is not a plain name of safe characters; it is not downloaded.");
        co_return;
    }
    const auto path = CheckIfMediaFileDownloaded(app.id, media.filename);
    Log::Info("[CrossPromo] Next ad for placement: " + sizeName + " would be for app: " + Log::Quote(app.name) + " and media: " + Log::Quote(media.filename) +
              (path ? " (requesting file)" : " (already downloaded)"));
    if (path) {
        // No separator is added after _cdnUrl, so it must bring its own. App "a1" with "x.png"
        // appends "a1/x.png".
        const std::string url = _cdnUrl + app.id + "/" + media.filename;
        platform::net::HttpRequest request;
        request.url = url;
        request.maxReplyBytes = MaxPictureBytes;
        request.deadlineSeconds = 60;
        AbortUnlessFinished guard{HttpClient::Send(std::move(request))};
        co_await std::static_pointer_cast<platform::AsyncOperation>(guard.operation);
        const auto& result = guard.operation->Result();
        // An empty body is refused as well: written to disk, it would pass the existence check
        // later as a downloaded picture.
        if (!result.Succeeded() || result.body.empty()) {
            Log::Warning("[CrossPromo] The picture " + Log::Quote(url) + " could not be downloaded: " +
                         (result.error.empty() ? std::string("the reply has no body") : Log::Quote(result.error)));
            co_return;
        }
        // Written where the check looked, never to a path read again from the address.
        if (!PersistentData::WriteBytes(*file, std::vector<uint8_t>(result.body.begin(), result.body.end()))) co_return;
        Log::Info("[CrossPromo] image url " + Log::Quote(url) + " saved to " + Log::Quote(*file));
    }
    // Published last, once the file was found or written, so a pair in _nextAdSetup has had its
    // picture on disk. ShowItem still checks again, since the file may have gone since.
    _nextAdSetup.SetAdInfoForPlacements(size, app, media);
}

// ---- showing ----

bool CrossPromoManager::ShowItem(CrossPromoItem* item, ImageSize size, AdDirection direction, platform::Transform* parent) {
    if (!_appConfig) throw std::runtime_error("no cross-promotion configuration is active");
    if (!item) throw std::runtime_error("the placement's item could not be created");
    const std::string sizeName = CrossPromoMedia::ImageSizeName(size);
    const int spacing = _appConfig->spacingLength;
    // 0 means no waiting time. The last impression has one key for the whole manager, so a banner
    // also delays a full-screen ad. With a spacing of 60, a show 30 seconds after the last is
    // refused. A missing or unreadable stamp does not hold a show back.
    if (spacing != 0) {
        if (const auto last = StoredSeconds(LastImpressionKey)) {
            const int64_t elapsed = NowUnixSeconds() - *last;
            if (elapsed < spacing) {
                Log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: " + std::to_string(elapsed) +
                             " (waiting: " + std::to_string(spacing) + ")");
                // The prepared pair stays in place for a later attempt, so no new preparation is
                // started here.
                item->HideItem(item->ShowDirection());
                return false;
            }
        }
    }
    if (_nextAdSetup.HasNextAdInfo(size)) {
        // A copy, because the entry is erased further down while the pair's file and texts are in
        // use here.
        const auto pair = _nextAdSetup.GetNextAdInfo(size);
        const auto file = MediaFilePath(pair.first.id, pair.second.filename);
        if (file && PersistentData::FileExists(*file)) {
            Preferences::SetString(LastImpressionKey, std::to_string(NowUnixSeconds()));
            Log::Info("[CrossPromo] showing ad of size " + sizeName + " for " + Log::Quote(pair.first.id));
            item->SetData(pair.first, pair.second);
            item->ShowItem(direction, parent);
            // A pair is used once. It is removed before the next preparation, so if that fails the
            // placement is empty instead of repeating this ad.
            _nextAdSetup.SetEmptyAdInfoForPlacements(size);
            StartCoroutine(PrepareNextAd(size));
            // A picture that did not decode is not shown: the caller must not wait for it.
            return item->IsShowing();
        }
        Log::Info("[CrossPromo] " + Log::Quote(pair.second.filename) + "file isn't present on filesystem (removed manually?), can't show");
    } else {
        Log::Info("[CrossPromo] not ready to show ad for placement: " + sizeName);
    }
    // Reached without a pair or without its file. What the item showed before is hidden, and the
    // new preparation downloads a missing picture again if it is drawn.
    item->HideItem(item->ShowDirection());
    StartCoroutine(PrepareNextAd(size));
    return false;
}

CrossPromoItem* CrossPromoManager::Create(platform::Ref<CrossPromoItem>& item, const platform::GameObjectTemplate* original,
                                          platform::Transform* parent, const platform::Transform* at, const char* what) {
    // Later calls get the item that the first one created; the template, parent and position
    // matter just for the creation.
    if (item) return item.Get();
    if (!original) throw std::runtime_error(std::string("no ") + what + " template is set");
    CrossPromoItem* created = platform::InstantiateAs<CrossPromoItem>(original, parent);
    if (!created) throw std::runtime_error(std::string("the ") + what + " template has no CrossPromoItem");
    // Takes over the marker's position but not its rotation: the item stands upright.
    if (at) {
        created->transform()->SetPosition(at->position());
        created->transform()->SetRotation(platform::Quaternion::identity());
    }
    // Stays hidden until ShowItem has a decoded picture, so the template's own content does not
    // flash up.
    created->gameObject()->SetActive(false);
    item = created;
    return created;
}

// Creates the item if needed and shows it, turning an exception into a log line and false, so the
// callers do not have to catch.
bool CrossPromoManager::ShowCreated(platform::Ref<CrossPromoItem>& item, const platform::GameObjectTemplate* original, ImageSize size,
                                    AdDirection direction, const platform::Transform* at) {
    try {
        return ShowItem(Create(item, original, transform(), at, "item"), size, direction, nullptr);
    } catch (const std::exception& e) {
        Log::Error(std::string("[CrossPromo] Exception: ") + e.what());
        // Create may have thrown before there was an item, hence the test.
        if (item) item->gameObject()->SetActive(false);
        return false;
    }
}

bool CrossPromoManager::ShowBanner(AdDirection direction) {
    return ShowCreated(_largeBanner, largeBannerPrefab.Get(), ImageSize::LargeBanner, direction, bannerPositionTransform.Get());
}
bool CrossPromoManager::ShowIcon(AdDirection direction) {
    return ShowCreated(_icon, iconPrefab.Get(), ImageSize::Icon, direction, iconPositionTransform.Get());
}
bool CrossPromoManager::ShowRectangle(AdDirection direction) {
    return ShowCreated(_rectangle, rectanglePrefab.Get(), ImageSize::Rectangle, direction, nullptr);
}
// The popup uses pictures of the InlineRectangle size, 600x500, unlike ShowRectangle with its
// 800x800.
bool CrossPromoManager::ShowPopup(AdDirection direction) {
    return ShowCreated(_popup, popupPrefab.Get(), ImageSize::InlineRectangle, direction, nullptr);
}

namespace {
// A square screen does not count as landscape.
bool Landscape() { return platform::Screen::width() > platform::Screen::height(); }
}  // namespace

bool CrossPromoManager::ShowFullscreen() {
    return ShowCreated(_fullscreen, Landscape() ? fullscreenPrefabLandscape.Get() : fullscreenPrefabPortrait.Get(),
                       ImageSize::InterstitialLandscape, AdDirection::None, nullptr);
}

bool CrossPromoManager::ShowFullscreen(platform::Transform* newParent) {
    try {
        // The parent is used twice: for a new item in Create, and again in ShowItem, which moves
        // an item created earlier under it.
        platform::Transform* parent = newParent ? newParent : transform();
        CrossPromoItem* item =
            Create(_fullscreen, Landscape() ? fullscreenPrefabLandscape.Get() : fullscreenPrefabPortrait.Get(), parent, nullptr, "full-screen");
        // The exact opposite of Landscape(), square screens included, so the picture size follows
        // the same orientation rule as the template.
        const ImageSize size = platform::Screen::height() >= platform::Screen::width() ? ImageSize::InterstitialPortrait : ImageSize::InterstitialLandscape;
        return ShowItem(item, size, AdDirection::None, parent);
    } catch (const std::exception& e) {
        Log::Error(std::string("[CrossPromo] Exception: ") + e.what());
        if (_fullscreen) _fullscreen->gameObject()->SetActive(false);
        return false;
    }
}

// The texts are the member names in the scene data and must match it, whatever the fields here are
// called. Awake looks on its own object for a canvas scaler that is not set.
void CrossPromoManager::Deserialize(platform::SceneReader& reader) {
    reader.Read("configCacheTime", configCacheTime);
    reader.Read("crossAppIds", crossAppIds);
    reader.ReadRef("bannerPositionTransform", bannerPositionTransform);
    reader.ReadRef("iconPositionTransform", iconPositionTransform);
    reader.ReadAsset("largeBannerPrefab", largeBannerPrefab);
    reader.ReadAsset("popupPrefab", popupPrefab);
    reader.ReadAsset("rectanglePrefab", rectanglePrefab);
    reader.ReadAsset("fullscreenPrefabLandscape", fullscreenPrefabLandscape);
    reader.ReadAsset("fullscreenPrefabPortrait", fullscreenPrefabPortrait);
    reader.ReadAsset("iconPrefab", iconPrefab);
    reader.ReadRef("_canvasScaler", _canvasScaler);
}

NH_REGISTER_COMPONENT(CrossPromoManager);

}  // namespace BrackenfoldCrossPromo
