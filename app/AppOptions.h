#pragma once
#include <optional>
#include <string>
#include <vector>

namespace nookhaven {

// Command-line options of the nookhaven executable.
struct AppOptions {
    std::string contentDir;  // data assets by resource path
    std::string dataDir;     // stored preferences and other app data
    double seconds = 10;     // game time to simulate (ignored with realtime)
    bool realtime = false;   // wall-clock pace until interrupted
    double fixedStep = 1.0 / 60.0;
    bool help = false;
    // How the headless player answers the consent steps (there is nobody to ask).
    int playerAge = 30;          // typed on the age gate, 1..99
    bool acceptConsent = true;   // the advertising consent form

    // Nothing, with the reason in error, when the arguments are malformed.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    static std::string DefaultDataDir();
};

}  // namespace nookhaven
