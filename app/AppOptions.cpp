#include "app/AppOptions.h"

#include <cstdlib>

#include "platform/system/NumberFormat.h"

#ifndef NH_DEFAULT_CONTENT_DIR
#define NH_DEFAULT_CONTENT_DIR "content"
#endif

namespace nookhaven {

std::string AppOptions::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nookhaven";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nookhaven";
    return ".nookhaven-data";
}

std::string AppOptions::Usage() {
    return "usage: nookhaven [--content DIR] [--data DIR] [--seconds N | --realtime] [--fixed-step S] [--age N]\n"
           "                 [--consent accept|decline]\n"
           "  --content DIR   data assets (default: the repository's content/)\n"
           "  --data DIR      where stored preferences live (default: $XDG_DATA_HOME/nookhaven)\n"
           "  --seconds N     game seconds to simulate as fast as the machine goes (default 10)\n"
           "  --realtime      run at wall-clock pace until interrupted (Ctrl-C)\n"
           "  --fixed-step S  seconds per simulated frame (default 1/60)\n"
           "  --age N         the age the headless player enters on the age gate, 1 to 99 (default 30)\n"
           "  --consent accept|decline  its answer to the advertising consent form (default accept)\n";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    const char* env = std::getenv("NH_CONTENT_DIR");
    o.contentDir = env && *env ? env : NH_DEFAULT_CONTENT_DIR;
    o.dataDir = DefaultDataDir();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string("missing value after ") + name;
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--content") {
            auto v = value("--content");
            if (!v) return std::nullopt;
            o.contentDir = *v;
        } else if (a == "--data") {
            auto v = value("--data");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--seconds" || a == "--fixed-step") {
            auto v = value(a.c_str());
            if (!v) return std::nullopt;
            auto n = platform::TryParseDouble(*v);
            if (!n || !(*n > 0) || *n > 1e7) {
                error = a + " needs a positive number, got \"" + *v + "\"";
                return std::nullopt;
            }
            (a == "--seconds" ? o.seconds : o.fixedStep) = *n;
        } else if (a == "--age") {
            auto v = value("--age");
            if (!v) return std::nullopt;
            auto n = platform::TryParseInt(*v);
            if (!n || *n < 1 || *n > 99) {
                error = "--age needs a whole number from 1 to 99, got \"" + *v + "\"";
                return std::nullopt;
            }
            o.playerAge = *n;
        } else if (a == "--consent") {
            auto v = value("--consent");
            if (!v) return std::nullopt;
            if (*v != "accept" && *v != "decline") {
                error = "--consent needs accept or decline, got \"" + *v + "\"";
                return std::nullopt;
            }
            o.acceptConsent = *v == "accept";
        } else if (a == "--realtime") {
            o.realtime = true;
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace nookhaven
