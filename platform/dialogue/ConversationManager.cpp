/*
 * Splits a conversation text into spoken lines and plays them one after another as a coroutine.
 * Parse turns the whole text into items first, carrying the speaker from line to line;
 * DoConversation then picks a dialog for each item, sets it up and suspends until the dialog
 * reports the line done or goes away. The public settings are read while the routine runs, so the
 * manager has to outlive it.
 */
#include "platform/dialogue/ConversationManager.h"

#include <memory>

#include "platform/dialogue/Character.h"
#include "platform/dialogue/DialoguePorts.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/system/Log.h"
#include "platform/system/TextCase.h"

namespace platform::dialogue {

namespace {
// Carriage returns count as blanks, so texts with Windows line endings parse the same.
std::string_view TrimView(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

Character* FindCharacter(std::string_view name) {
    for (Character* c : Character::CachedCharacters())
        if (EqualsIgnoreCase(c->NameText(), name)) return c;
    return nullptr;
}

// Tries the character's own dialog name, then the default name, and falls back on whatever
// GetSayDialog offers, which the caller has to check for null.
SayDialog* DialogFor(Character* character) {
    const std::string name = character && !character->setSayDialog.empty() ? character->setSayDialog : "_DefaultSay_";
    if (SayDialog* d = SayDialogLookup::Find(name)) return d;
    return SayDialog::GetSayDialog();
}
}  // namespace

std::vector<ConversationManager::Item> ConversationManager::Parse(std::string_view text) {
    std::vector<Item> items;
    Character* speaker = nullptr;
    size_t start = 0;
    // The bound is inclusive, but the position after a final line is size + 1, which ends the
    // loop; an empty piece after a trailing newline is skipped as a blank line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = TrimView(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        Item item;
        item.character = speaker;
        std::string_view story = line;
        if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view prefix = TrimView(line.substr(0, colon));
            size_t space = prefix.find(' ');
            std::string_view name = prefix.substr(0, space);
            std::string_view portrait = space == std::string_view::npos ? std::string_view() : TrimView(prefix.substr(space + 1));
            // "Owl happy" gives the name "Owl" and the portrait "happy". "Owl is sad" leaves "is
            // sad", whose space rules the prefix out, so the whole line is spoken.
            bool oneOrTwoWords = !prefix.empty() && portrait.find(' ') == std::string_view::npos;
            if (oneOrTwoWords && name == "-") {
                item.character = nullptr;
                item.portrait = std::string(portrait);
                story = TrimView(line.substr(colon + 1));
            } else if (Character* c = oneOrTwoWords ? FindCharacter(name) : nullptr) {
                item.character = c;
                item.portrait = std::string(portrait);
                story = TrimView(line.substr(colon + 1));
            }
        }
        // A "-" line stores null here, so unprefixed lines after it stay with the narrator until a
        // character is named. The portrait is not carried over.
        speaker = item.character;
        item.text = std::string(story);
        items.push_back(std::move(item));
    }
    return items;
}

Routine ConversationManager::DoConversation(std::string text) const {
    const std::vector<Item> items = Parse(text);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        SayDialog* dialog = DialogFor(item.character);
        if (!dialog) {
            Log::Error("[ConversationManager] No say dialog to say \"" + item.text + "\" in.");
            continue;
        }
        Ref<SayDialog> d(dialog);
        SayDialog::SetActiveSayDialog(dialog);
        dialog->gameObject()->SetActive(true);
        dialog->SetCharacter(item.character);
        if (item.character && !item.portrait.empty()) {
            Sprite* portrait = item.character->GetPortrait(item.portrait);
            if (!portrait) Log::Warning("[ConversationManager] \"" + item.character->NameText() + "\" has no portrait \"" + item.portrait + "\".");
            // An unknown portrait passes null here.
            dialog->SetCharacterImage(portrait);
        }
        const bool last = i + 1 == items.size();
        // The flag is shared with the callback, which may run inside Say itself or after this
        // routine is gone, so it cannot be a plain local.
        auto done = std::make_shared<bool>(false);
        dialog->Say(item.text, ClearPrev, WaitForInput, last && FadeDone, true, false, nullptr, [done] { *done = true; });
        // Ends with the line, or when its dialog goes away (a named wait: GCC 12 destroys a capturing
        // temporary of a co_await in this loop twice).
        WaitUntil lineDone{[done, d] { return *done || !d || !d->gameObject()->activeInHierarchy(); }};
        co_await std::move(lineDone);
        // The qualifier is needed because the member of the same name hides the wait type. The
        // pause also follows the last line.
        if (!WaitForInput && WaitForSeconds > 0) co_await platform::WaitForSeconds{WaitForSeconds};
    }
}

}  // namespace platform::dialogue
