/*
 * Turns an argument list into an AppOptions or a one-line reason for refusing it. Parse starts
 * from Defaults, lets Describe bind each option to a field or to a text in RawOptions, runs CLI11
 * and hands the result to Check, which reads the raw texts strictly and fills in the remaining
 * fields. A refusal comes from ParseErrorText when the parser objects and from Check otherwise. A
 * new option therefore touches Describe, kExamples and, when its value has rules, Check.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <utility>
#include <fmt/format.h>

#include "platform/engine/Time.h"
#include "platform/net/HostPolicy.h"

#ifndef NH_DEFAULT_CONTENT_DIR
#define NH_DEFAULT_CONTENT_DIR "content"
#endif

namespace nookhaven {

namespace {
constexpr double kMaxSeconds = 1e7;
constexpr int kMaxOffsetMinutes = 14 * 60;
// The shortest frame: below it a run of a few seconds asks for more frames than it could ever step.
constexpr double kMinFixedStep = 1e-4;

// The raw texts of the options that need checks of their own; numbers are read here, strictly, so that
// "1,5", "0x10", "nan" or "2s" are refused instead of read as something else.
struct RawOptions {
    // Each text is read in Check only after cli.count() shows that its option was given, so an
    // empty one does not count as a value by itself.
    std::string seconds, fixedStep, age, consent, utcOffset, seed, serviceHost;
};

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A plain decimal: digits, optionally a point and more digits ("2", "2.5", "0.25").
std::optional<double> ParseDecimal(std::string_view text) {
    // Without a point, find gives npos and whole is the entire text. With one, both sides need a
    // digit, so "2." and ".5" are refused, and a sign or an exponent fails the digit test.
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (!AllDigits(whole)) return std::nullopt;
    if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range error still matters after the digit tests, as a long enough row of digits
    // overflows a double.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ParseWhole(std::string_view text) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the conversion below cannot
    // overflow and its result needs no test. Leading zeros count towards the nine.
    if (!AllDigits(text) || text.size() > 9) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "[+|-]H[:MM]" as minutes east of UTC: "9", "+5:30", "-3:30", "0".
std::optional<int> ParseUtcOffset(std::string_view text) {
    // For "-3:30" the sign is taken off, 3 * 60 + 30 gives 210, and the sign goes on last for
    // -210; signing the hours alone would give -150.
    int sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const size_t colon = text.find(':');
    const std::string_view hoursText = text.substr(0, colon);
    auto hours = hoursText.size() <= 2 ? ParseWhole(hoursText) : std::nullopt;
    std::optional<int> minutes = 0;
    if (colon != std::string_view::npos) {
        const std::string_view minutesText = text.substr(colon + 1);
        // Exactly two digits, so "5:5" is refused instead of being read as 5:05 or 5:50. A second
        // colon makes this part too long: "1:2:3" leaves "2:3".
        minutes = minutesText.size() == 2 ? ParseWhole(minutesText) : std::nullopt;
    }
    if (!hours || !minutes || *minutes > 59) return std::nullopt;
    const int total = *hours * 60 + *minutes;
    // The limit is on the sum: 14:00 gives 840 and passes, 14:01 gives 841 and does not.
    if (total > kMaxOffsetMinutes) return std::nullopt;
    return sign * total;
}

// Registers the options for both Usage and Parse, so the help lists what the parser takes. CLI11
// keeps references to the bound fields and writes to them while parsing, so o and raw must outlive
// the parse; a field whose option is absent keeps its default.
void Describe(CLI::App& cli, AppOptions& o, RawOptions& raw) {
    cli.description("Boots the game headless from its content folder, walks the start-up as a player would and "
                    "prints a summary.");
    cli.add_option("--content", o.contentDir, "data assets by resource path (default: the repository's content/)")
        ->type_name("DIR");
    cli.add_option("--data", o.dataDir, "where stored preferences live (default: $XDG_DATA_HOME/nookhaven)")->type_name("DIR");
    cli.add_flag("--fresh", o.fresh, "start as a new player, in a new empty data folder (printed at the end)");
    cli.add_option("--seconds", raw.seconds, "game seconds to simulate as fast as the machine goes (default 10)")
        ->type_name("N");
    cli.add_flag("--realtime", o.realtime, "run at wall-clock pace until interrupted (Ctrl-C)");
    // The upper bound in the help is read from the same default TimeState that Check uses, so the
    // two cannot differ.
    cli.add_option("--fixed-step", raw.fixedStep,
                   fmt::format("seconds per frame, from {:g} to {:.4g} (default 1/60)", kMinFixedStep,
                               platform::TimeState{}.maximumDeltaTime))
        ->type_name("S");
    cli.add_option("--utc-offset", raw.utcOffset, "the device's UTC offset for this run, [+|-]H[:MM] (default: the system's)")
        ->type_name("H:MM");
    cli.add_option("--age", raw.age, "the age the headless player enters on the age gate, 1 to 99 (default 30)")
        ->type_name("N");
    cli.add_option("--consent", raw.consent, "its answer to the advertising consent form (default accept)")
        ->type_name("accept|decline");
    cli.add_option("--seed", raw.seed, "fix the game's random draws to repeat a run, a whole number (default: new every run)")
        ->type_name("N");
    cli.add_option("--service-host", raw.serviceHost,
                   "point every online service at this host, http[s]://HOST[:PORT] (default: each service's own); "
                   "outside the loopback range only where the content allows outside hosts")
        ->type_name("URL");
    cli.add_flag("--verbose", o.verbose, "show the game's debug lines too");
    cli.add_option("--log", o.logFile, "also write every log line, debug lines included, to FILE (an earlier run's file is replaced, and the run says so)")->type_name("FILE");
    cli.add_option("--screenshot", o.screenshotFile, "write the run's last frame to FILE, a PNG of the screen's size")
        ->type_name("FILE");
    cli.add_flag("--stats", o.stats, "also print the wall time from start to the first game frame and the peak memory");
    cli.add_flag("--version", o.version, "print the game's version and exit");
    cli.add_option("--play-dialogue", o.playDialogue,
                   "play the dialogue NAME of SkeinFlowcharts/ in the game scene: its lines are logged, the first option "
                   "picked, and the run ends with it")
        ->type_name("NAME");
    cli.add_option("--replay", o.replayFile,
                   "play the macro FILE (taps, swipes, waits) in place of the scripted player's own touches")
        ->type_name("FILE");
    cli.add_option("--record", o.recordFile,
                   "write the scripted player's taps and drags to FILE as a macro; --replay FILE with the same --seed "
                   "plays the run again")
        ->type_name("FILE");
    cli.footer("Exit status: 0 when the run went well, 1 when it failed (content, boot scene, game scene, dialogue, macro, "
               "a file to write, save), 2 for a usage error.");
}

// An example of each option in use, for the messages that refuse one.
struct OptionExample {
    const char* name;
    const char* example;  // null for a flag, which takes no value
};
// ParseErrorText finds an option here by exact name, both to pick its example and to tell known
// options from unknown ones. An option added in Describe needs a row too, or a parser error that
// names it ends in the general sentence. --help is registered by CLI11 itself and is listed for
// the same lookup.
constexpr OptionExample kExamples[] = {
    {"--content", "--content ./content"}, {"--data", "--data ~/nookhaven-data"}, {"--fresh", nullptr},
    {"--seconds", "--seconds 600"},       {"--realtime", nullptr},            {"--fixed-step", "--fixed-step 0.02"},
    {"--utc-offset", "--utc-offset -3:30"}, {"--age", "--age 30"},            {"--consent", "--consent decline"},
    {"--seed", "--seed 7"},               {"--verbose", nullptr},             {"--log", "--log run.log"},
    {"--stats", nullptr},                 {"--version", nullptr},             {"--help", nullptr},
    {"--service-host", "--service-host http://127.0.0.1:8080"}, {"--screenshot", "--screenshot inn.png"},
    {"--play-dialogue", "--play-dialogue Welcome"}, {"--replay", "--replay run.macro"}, {"--record", "--record run.macro"},
};

// The option a message of the parser names ("--data: ..."), or "".
std::string NamedOption(const std::string& text) {
    if (!text.starts_with("--")) return {};
    // For "--data: ..." the colon at index 6 ends the name; with no separator, npos keeps the
    // whole text.
    const size_t end = text.find_first_of(": =");
    return text.substr(0, end);
}

// The app's own sentence for an error of the command-line parser, naming the option and an example; every
// message of the parser goes through here, so none reaches the user in the parser's words.
std::string ParseErrorText(const CLI::ParseError& e, const std::vector<std::string>& args) {
    // Works from the parser's message when that opens with an option's name, and from the error's
    // type and the typed arguments when it does not.
    const std::string what = e.what();
    const std::string name = NamedOption(what);
    for (const OptionExample& option : kExamples) {
        if (name != option.name) continue;
        // A repeated option and one without its value both end at this row, so the typed arguments
        // are counted to tell them apart.
        const bool twice = std::count(args.begin(), args.end(), name) > 1 ||
                           std::count_if(args.begin(), args.end(), [&](const std::string& a) { return a.starts_with(name + "="); }) > 1;
        // A flag leaves here, since the sentences below print the example and a flag's is null.
        if (!option.example) return fmt::format("{} takes no value; give it alone, for example nookhaven {}", name, name);
        if (twice) return fmt::format("{} is given more than once; give it once, for example {}", name, option.example);
        return fmt::format("{} needs one value after it, for example {}", name, option.example);
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        // The first argument nobody took, as the user typed it.
        for (const std::string& arg : args) {
            const std::string optionName = arg.substr(0, arg.find('='));
            const bool isKnown = std::any_of(std::begin(kExamples), std::end(kExamples),
                                             [&](const OptionExample& o) { return optionName == o.name; });
            if (isKnown) continue;
            if (arg.starts_with("-"))
                return fmt::format("{} is not an option of nookhaven, for example --seconds 600", arg);
        }
        // Reached when no unknown option was found, so an unknown option is named ahead of a stray
        // word, whatever their order.
        for (const std::string& arg : args)
            if (!arg.starts_with("-"))
                return fmt::format("\"{}\" is not an option: every value follows its option, for example --seconds 600", arg);
    }
    return "the command line cannot be read; --help lists the options, for example nookhaven --seconds 600";
}

// Whether two paths name one file: the same path once made absolute and normal, or one existing file (a link
// to it, a path through another folder).
bool SameFile(const std::string& a, const std::string& b) {
    // Empty means the option was not used, and two unused options must not clash.
    if (a.empty() || b.empty()) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    // A comparison of text that needs no file on disk: "run.macro" and "./run.macro" become the
    // same path.
    if (fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal()) return true;
    // For files already there. equivalent() sets ec when it cannot compare, as when neither file
    // exists, and that counts as different; ec is read after the call because && evaluates left to
    // right.
    return fs::equivalent(a, b, ec) && !ec;
}

// The checks CLI11 does not do; "" when all is well.
std::string Check(AppOptions& o, const RawOptions& raw, const CLI::App& cli) {
    if (cli.count("--screenshot") && o.screenshotFile.empty())
        return "--screenshot needs the name of the PNG file to write, for example --screenshot inn.png";
    if (o.fresh && cli.count("--data"))
        return "--fresh makes a new data folder and cannot be given with --data; give one of them, for example --fresh";
    // An empty folder would put the stored preferences at the filesystem's root.
    if (cli.count("--data") && o.dataDir.empty()) return "--data needs a folder, such as --data ~/nookhaven-data, got an empty text";
    if (o.realtime && cli.count("--seconds"))
        return "--realtime runs until interrupted and cannot be given with --seconds; give one of them, for example --seconds 600";
    if (cli.count("--play-dialogue")) {
        if (o.playDialogue.empty()) return "--play-dialogue needs the name of a dialogue, for example --play-dialogue Welcome";
        if (o.realtime) return "--play-dialogue ends with its dialogue and cannot be given with --realtime; give one of them";
        // Raises the default 10 seconds to 600; a given --seconds is read further down and stands.
        if (!cli.count("--seconds")) o.seconds = AppOptions::DialogueSeconds;
    }
    if (cli.count("--replay") && o.replayFile.empty())
        return "--replay needs the name of the macro file to play, for example --replay run.macro";
    if (cli.count("--record") && o.recordFile.empty())
        return "--record needs the name of the macro file to write, for example --record run.macro";
    // Two options naming one file: the later write would replace (or the log truncate) what the other reads or
    // writes, a macro being played included.
    const std::pair<const char*, const std::string*> files[] = {
        {"--replay", &o.replayFile}, {"--record", &o.recordFile}, {"--log", &o.logFile}, {"--screenshot", &o.screenshotFile}};
    for (size_t i = 0; i < std::size(files); ++i)
        for (size_t j = i + 1; j < std::size(files); ++j)
            if (!files[i].second->empty() && SameFile(*files[i].second, *files[j].second))
                return fmt::format("{} and {} name the same file \"{}\"; give each its own, for example --replay run.macro "
                                   "--record again.macro",
                                   files[i].first, files[j].first, *files[j].second);
    if (cli.count("--seconds")) {
        auto n = ParseDecimal(raw.seconds);
        if (!n || !(*n > 0) || *n > kMaxSeconds)
            return fmt::format("--seconds needs a positive number of seconds such as 2.5, got \"{}\"", raw.seconds);
        o.seconds = *n;
    }
    if (cli.count("--fixed-step")) {
        const double most = platform::TimeState{}.maximumDeltaTime;
        auto n = ParseDecimal(raw.fixedStep);
        if (!n || !(*n > 0))
            return fmt::format("--fixed-step needs a positive number of seconds such as 0.02, got \"{}\"", raw.fixedStep);
        // Both limits are inclusive: 0.0001 passes and 0.00009 does not.
        if (*n < kMinFixedStep)
            return fmt::format("--fixed-step {} is shorter than the shortest frame, {:g} s (the run would need more "
                               "frames than it could step); give one such as --fixed-step 0.02",
                               raw.fixedStep, kMinFixedStep);
        if (*n > most)
            return fmt::format("--fixed-step {} is longer than the engine's longest frame, {:.4g} s (the game would "
                               "fall behind the simulated time); give one such as --fixed-step 0.02",
                               raw.fixedStep, most);
        o.fixedStep = *n;
    }
    if (cli.count("--age")) {
        auto n = ParseWhole(raw.age);
        if (!n || *n < 1 || *n > 99) return fmt::format("--age needs a whole number from 1 to 99 such as 30, got \"{}\"", raw.age);
        o.playerAge = *n;
    }
    if (cli.count("--consent")) {
        if (raw.consent != "accept" && raw.consent != "decline")
            return fmt::format("--consent needs accept or decline, such as --consent decline, got \"{}\"", raw.consent);
        o.acceptConsent = raw.consent == "accept";
    }
    if (cli.count("--utc-offset")) {
        auto n = ParseUtcOffset(raw.utcOffset);
        if (!n) return fmt::format("--utc-offset needs hours from -14:00 to +14:00 such as 9 or -3:30, got \"{}\"", raw.utcOffset);
        o.utcOffsetMinutes = *n;
    }
    if (cli.count("--service-host")) {
        std::string why;
        // The host is kept in the form ParseServiceHost returns, not as typed; why supplies the
        // middle of the refusal.
        auto origin = platform::net::HostPolicy::ParseServiceHost(raw.serviceHost, why);
        if (!origin) return fmt::format("--service-host {}, for example --service-host http://127.0.0.1:8080, got \"{}\"", why, raw.serviceHost);
        o.serviceHost = *origin;
    }
    if (cli.count("--seed")) {
        auto n = ParseWhole(raw.seed);
        if (!n) return fmt::format("--seed needs a whole number of up to nine digits such as 7, got \"{}\"", raw.seed);
        // The value is between 0 and 999999999, so the cast loses nothing. Zero is a seed too,
        // distinct from no seed.
        o.seed = static_cast<uint32_t>(*n);
    }
    return {};
}

AppOptions Defaults() {
    AppOptions o;
    const char* env = std::getenv("NH_CONTENT_DIR");
    // --content replaces this later if given; an environment variable set to nothing counts as
    // unset.
    o.contentDir = env && *env ? env : NH_DEFAULT_CONTENT_DIR;
    o.dataDir = AppOptions::DefaultDataDir();
    return o;
}
}  // namespace

std::string AppOptions::DefaultDataDir() {
    // The first variable that is set and not empty wins; with neither, the folder is relative to
    // the current directory. HOME=/home/inn gives /home/inn/.local/share/nookhaven.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/nookhaven";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/nookhaven";
    return ".nookhaven-data";
}

// Kept apart from Parse, which only stores the host, so parsing does not call SetServiceHost. An
// empty serviceHost is passed on as well.
void AppOptions::ApplyToPlatform() const { platform::net::HostPolicy::SetServiceHost(serviceHost); }

std::string AppOptions::Usage() {
    AppOptions o = Defaults();
    RawOptions raw;
    CLI::App cli{"", "nookhaven"};
    Describe(cli, o, raw);
    return cli.help();
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    AppOptions o = Defaults();
    RawOptions raw;
    CLI::App cli{"", "nookhaven"};
    Describe(cli, o, raw);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp is itself a ParseError, so its handler has to come first. Help returns before
    // Check, so a contradictory command line still gets it.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        o.help = true;
        return o;
    } catch (const CLI::ParseError& e) {
        error = ParseErrorText(e, args);
        return std::nullopt;
    }
    // Check also completes o, so o may be returned only when its text is empty.
    error = Check(o, raw, cli);
    if (!error.empty()) return std::nullopt;
    return o;
}

}  // namespace nookhaven
