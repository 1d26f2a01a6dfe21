#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Routine.h"

namespace platform::dialogue {

class Character;

// Runs a conversation: a text of lines, each said in turn through the say dialogs.
//
// Line syntax (one thing said per line; blank lines are skipped, spaces around the parts are trimmed):
//     speaker: story text             said by the character whose name text is "speaker"
//     speaker portrait: story text    ... showing its portrait of that name
//     -: story text                   said by no character (a narrator line)
//     story text                      said by the speaker of the line before (no character at the start)
// A prefix before the first ':' is a speaker only when it is one or two words and its first word is
// "-" or the name text of a live character (case-insensitive; the first created when several match);
// otherwise the colon belongs to the story text ("Note: the bell" is a line of the last speaker). A
// portrait name that the character does not have is logged and the line said without one.
class ConversationManager {
public:
    struct Item {
        Character* character = nullptr;
        std::string portrait;
        std::string text;
    };

    bool ClearPrev = true;
    bool WaitForInput = true;
    bool FadeDone = true;       // the last line fades its dialog when done
    float WaitForSeconds = 0;   // a pause after each line that waits for no input

    // The lines of a conversation text, with their speakers.
    static std::vector<Item> Parse(std::string_view text);
    // Says every line in order; ends when the last line completes.
    Routine DoConversation(std::string text) const;
};

}  // namespace platform::dialogue
