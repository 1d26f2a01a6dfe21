#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nookhaven {

// Command-line options of the nookhaven executable.
struct AppOptions {
    std::string contentDir;  // data assets by resource path
    std::string dataDir;     // stored preferences and other app data
    bool fresh = false;      // a new, empty data folder: the run starts as a new player
    double seconds = 10;     // game time to simulate (not with realtime)
    bool realtime = false;   // wall-clock pace until interrupted
    double fixedStep = 1.0 / 60.0;
    // The device's UTC offset in minutes for this run (the consent steps depend on it); none: the system's.
    std::optional<int> utcOffsetMinutes;
    // Fixes the game's random draws, so a run can be repeated; none: a new draw every run.
    std::optional<uint32_t> seed;
    // The host every online service is pointed at, as "scheme://host:port" ("": each service's own).
    std::string serviceHost;
    bool verbose = false;    // debug lines on the console too
    std::string logFile;     // every line, debug ones included, also goes here ("" for none)
    std::string screenshotFile;  // the run's last frame as PNG ("" for none)
    bool stats = false;      // the summary also tells the boot time and the peak memory
    bool help = false;
    bool version = false;
    // How the headless player answers the consent steps (there is nobody to ask).
    int playerAge = 30;          // typed on the age gate, 1..99
    bool acceptConsent = true;   // the advertising consent form
    // A dialogue of "SkeinFlowcharts/" to play in the game scene ("" for none): the run reads its lines,
    // picks the first option and ends with the dialogue.
    std::string playDialogue;
    // A macro to play in place of the scripted player's touches ("" for none): its taps, swipes and waits
    // are played from the first frame.
    std::string replayFile;
    // Where the scripted player's own taps and drags are written as a macro at the end of the run ("" for
    // none); played with --replay and the same --seed, it repeats the run.
    std::string recordFile;
    // How long a dialogue run may take at most, in game seconds, when --seconds is not given.
    static constexpr double DialogueSeconds = 600;

    // Nothing, with a one-line reason in error, when the arguments are malformed or contradict each other.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    static std::string DefaultDataDir();
    // Hands the options the platform keeps for the whole run to it (the service host).
    void ApplyToPlatform() const;
};

}  // namespace nookhaven
