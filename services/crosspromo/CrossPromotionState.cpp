/*
 * Keeps the last games-list reply in stored preferences and in memory, and hands it to listeners
 * while it is fresh. A successful reply is stored and timestamped, then parsed into games and
 * raised through the success event; a failed one only raises the failure event. Reads go through
 * games(), which checks the timestamp before it looks at memory or parses the stored text. The
 * timestamp therefore has to be set before a list can be delivered.
 */
#include "services/crosspromo/CrossPromotionState.h"

#include "core/time/NTimeManager.h"
#include "platform/engine/Preferences.h"
#include "platform/system/Culture.h"
#include "platform/system/JsonGlue.h"
#include "platform/system/Log.h"
#include "services/web/WebServices.h"

namespace Brackenfold::CrossPromotion {

using platform::DateTime;
using platform::Log;
using platform::Preferences;

namespace {
constexpr const char* kContext = "CrossPromotionState";

std::optional<platform::Color> HtmlColor(const std::string& text) {
    platform::Color color;
    if (!platform::Color::TryParseHtml(text, color)) return std::nullopt;
    return color;
}

VuvodGame ReadGame(const platform::Json& j) {
    using platform::Read;
    VuvodGame g;
    g.pk = Read<int>(j, "pk");
    g.order = Read<int>(j, "order");
    g.cross_promotion = Read<int>(j, "cross_promotion");
    g.name = Read<std::string>(j, "name");
    g.slug = Read<std::string>(j, "slug");
    g.colorBG = Read<std::string>(j, "colorBG");
    g.colorFG = Read<std::string>(j, "colorFG");
    g.logo = Read<std::string>(j, "logo");
    g.storeIcon = Read<std::string>(j, "storeIcon");
    g.socialImage = Read<std::string>(j, "socialImage");
    g.crossPromo = Read<std::string>(j, "crossPromo");
    g.intersitial = Read<std::string>(j, "intersitial");
    g.description = Read<std::string>(j, "description");
    g.androidLink = Read<std::string>(j, "androidLink");
    g.iOSLink = Read<std::string>(j, "iOSLink");
    return g;
}
}  // namespace

std::optional<platform::Color> VuvodGame::ColorFG() const { return HtmlColor(colorFG); }
std::optional<platform::Color> VuvodGame::ColorBG() const { return HtmlColor(colorBG); }

std::optional<VuvodGames> VuvodGames::FromJson(std::string_view text) {
    auto json = platform::TryParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    VuvodGames reply;
    // A missing list and an empty one stay distinct: {} gives a reply without games, while
    // {"games":[]} gives an empty list, which SuccesfullCall still delivers.
    const platform::Json* list = platform::FindMember(*json, "games");
    if (!list || !list->is_array()) return reply;
    VuvodGameList& games = reply.games.emplace();
    for (size_t i = 0; i < list->size(); ++i) {
        const platform::Json& entry = (*list)[i];
        if (!entry.is_object()) {
            // The index is the position in the reply, not in the result: for [object, 5, object]
            // entry 1 is logged and two games are returned.
            Log::Error("Entry " + std::to_string(i) + " of the games list is not an object; it is left out.", kContext);
            continue;
        }
        games.push_back(ReadGame(entry));
    }
    return reply;
}

std::optional<std::string> CrossPromotionState::URL() { return Http::WebServices::Endpoint(Http::WebServices::WebHost, URL_PATH); }

std::optional<DateTime> CrossPromotionState::lastUpdated() {
    // Text that fails to parse leaves the field empty, so the next call tries it again.
    if (!_lasUpdated && Preferences::HasKey(LAST_UPDATED_KEY))
        _lasUpdated = DateTime::TryParseExact(Preferences::GetString(LAST_UPDATED_KEY), DATE_FORMAT, platform::CultureInfo::Invariant());
    return _lasUpdated;
}

void CrossPromotionState::SetLastUpdated(std::optional<DateTime> value) {
    // Passing none clears only the memory; the stored text stays, and the next lastUpdated() reads
    // it back.
    _lasUpdated = value;
    if (!value) return;
    // The invariant culture must match the one used for parsing, or the exact read could reject
    // the text under another device language.
    const std::string text = value->ToString(DATE_FORMAT, platform::CultureInfo::Invariant());
    Preferences::SetString(LAST_UPDATED_KEY, text);
    Log::Info("Last updated: " + text, kContext);
}

std::optional<VuvodGameList> CrossPromotionState::games() {
    const auto updated = lastUpdated();
    Log::Info("Last updated: " + (updated ? updated->ToString() : std::string()), kContext);
    if (!updated) return std::nullopt;
    const double ageInDays = (Brackenfold::TimeManager::NTimeManager::CurrentTime() - *updated).TotalDays();
    // An age of 24 hours gives 1.0 and passes; one minute more gives about 1.0007 and is refused,
    // even if a list is in memory. A time ahead of the clock gives a negative age and passes.
    if (ageInDays > 1.0) return std::nullopt;
    if (!_games && Preferences::HasKey(JSON_STRING_KEY))
        if (auto stored = VuvodGames::FromJson(Preferences::GetString(JSON_STRING_KEY))) _games = std::move(stored->games);
    return _games;
}

// Leaves the time alone, so games() returns this list only if a fresh time is already set.
void CrossPromotionState::SetGames(VuvodGameList value) { _games = std::move(value); }

void CrossPromotionState::SuccesfullCall(const std::string& reply) {
    Log::Info("WWW Succes: " + reply, kContext);
    Preferences::SetString(JSON_STRING_KEY, reply);
    // Must precede the games() call below, which would otherwise judge the new list by the old
    // time.
    SetLastUpdated(Brackenfold::TimeManager::NTimeManager::CurrentTime());
    auto parsed = VuvodGames::FromJson(reply);
    if (!parsed || !parsed->games) return;
    _games = std::move(parsed->games);
    if (!SuccessGamesEvent.Empty()) SuccessGamesEvent.Raise(games());
}

void CrossPromotionState::FailedCall(const std::string& error) {
    Log::Warning("WWW Error: " + Log::Quote(error), kContext);
    if (!FailedGameEvent.Empty()) FailedGameEvent.Raise(error);
}

void CrossPromotionState::OnCacheFound() {
    // Raised even when games() returns none, so listeners must handle an empty optional.
    if (!SuccessGamesEvent.Empty()) SuccessGamesEvent.Raise(games());
}

// Stored preferences are untouched, so the next games() call can restore the list from them.
void CrossPromotionState::ResetStatics() {
    _lasUpdated.reset();
    _games.reset();
    SuccessGamesEvent.Clear();
    FailedGameEvent.Clear();
}

}  // namespace Brackenfold::CrossPromotion
