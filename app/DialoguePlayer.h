#pragma once
#include <functional>
#include <string>

namespace nookhaven {

// `--play-dialogue NAME`: once the game scene is active and its main tutorial has nothing left to play, plays the dialogue NAME of "SkeinFlowcharts/" as a
// player would: every line said is logged with its speaker ("dialogue: Beatrix: ..."), a tap goes on after
// each line, the first option of a menu is picked, and the dialogue ends when no block of it runs any more.
class DialoguePlayer {
public:
    using Say = std::function<void(const std::string& line)>;

    // "" when the content holds a dialogue of that name, else the reason in one sentence. A name is a plain
    // file name: one with a path in it names no dialogue.
    static std::string CheckContent(const std::string& name);
    // Starts watching the world's frames for the game scene (one player per world).
    static void Install(const std::string& name, Say say);
    // The dialogue has ended (or could not start): the run stops.
    static bool Ended();
    // Why the dialogue did not play to its end ("" when it did).
    static std::string Fault();
};

}  // namespace nookhaven
