#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render2d/Color.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace Brackenfold::CrossPromotion {

// One of the maker's games, as the games list describes it.
struct VuvodGame {
    int pk = 0;
    int order = 0;
    int cross_promotion = 0;  // 0 or less: not promoted; 1: may be promoted; 2 or more: featured
    std::string name;
    std::string slug;
    std::string colorBG;
    std::string colorFG;
    std::string logo;
    std::string storeIcon;    // the store icon's address
    std::string socialImage;  // the wide social picture's address
    std::string crossPromo;   // the strip banner's address
    std::string intersitial;  // the interstitial picture's address
    std::string description;
    std::string androidLink;
    std::string iOSLink;

    // colorFG and colorBG as HTML colours ("#RRGGBB" or "#RRGGBBAA"); none for other texts.
    std::optional<platform::Color> ColorFG() const;
    std::optional<platform::Color> ColorBG() const;
};

using VuvodGameList = std::vector<VuvodGame>;

// A reply of the games-list endpoint (and the stored copy of it): its `games`, none when the reply has no
// `games` array.
struct VuvodGames {
    std::optional<VuvodGameList> games;

    // None when the text is not a JSON object. Members are read by name; a missing or mistyped member keeps
    // its default and an entry of `games` that is not an object is left out (logged).
    static std::optional<VuvodGames> FromJson(std::string_view text);
};

// The older cross-promotion's games list, process-wide: the last reply of the games-list endpoint kept
// in stored preferences with the game-clock minute it came, answered only while it is at most a day old.
// The legacy components request it and listen for deliveries. Main thread only.
class CrossPromotionState {
public:
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd HH:mm";
    // The games-list endpoint's path on the maker's web host (the web services' setting).
    static constexpr const char* URL_PATH = "/api/game/";
    static constexpr const char* LAST_UPDATED_KEY = "VUVOD_CROSS_PROMOTION_LAST_UPDATED";
    static constexpr const char* JSON_STRING_KEY = "VUVOD_CROSS_PROMOTION_JSON_STRING";

    // The games-list endpoint, pointed at the run's service host; none (logged) when the web host setting
    // is refused.
    static std::optional<std::string> URL();

    // A list is available (none when the stored one is missing or stale).
    static inline platform::Event<const std::optional<VuvodGameList>&> SuccessGamesEvent;
    // A request failed, with the error text.
    static inline platform::Event<const std::string&> FailedGameEvent;

    // When the stored list came, by the game clock: the time in memory, else the stored text read
    // exactly (none when absent or unreadable).
    static std::optional<platform::DateTime> lastUpdated();
    // Remembers it; with a value also stores it (minute precision) and logs it.
    static void SetLastUpdated(std::optional<platform::DateTime> value);

    // The list while it is at most one day old by the game clock (exactly one day still counts), read
    // from the stored reply on the first fresh read; none otherwise.
    static std::optional<VuvodGameList> games();
    // Replaces the list in memory only.
    static void SetGames(VuvodGameList value);

    // A successful reply: stored with the current game-clock time before it is parsed (an unreadable one
    // still stops a stale list from being answered for a day); a readable one with `games` is kept and
    // delivered.
    static void SuccesfullCall(const std::string& reply);
    // A failed request: logged and announced; the stored list and time stay.
    static void FailedCall(const std::string& error);
    // Delivers the stored list (none when missing or stale).
    static void OnCacheFound();

    // Each new world starts with nothing in memory and no listeners.
    static void ResetStatics();

private:
    static inline std::optional<platform::DateTime> _lasUpdated;
    static inline std::optional<VuvodGameList> _games;
};

}  // namespace Brackenfold::CrossPromotion
