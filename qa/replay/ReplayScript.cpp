/*
 * Plays a macro text through the virtual touch, line by line, and can check a whole macro without
 * playing it. StartReadingFile splits the text, and Drive then repeats Step, which takes the next
 * line from the plain list or, once a While line has cut the macro into blocks, from those blocks,
 * and hands it to the handler of its first word. A handler goes on at once through ReadLineOrLoop,
 * or later through a ContinueLater callback or a wait that Update counts down. Starting and
 * stopping both change `_run`, so what an earlier replay left pending can be told apart.
 */
#include "qa/replay/ReplayScript.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/device/NativeDialogs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Time.h"
#include "platform/input/Screen.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/NumberFormat.h"
#include "platform/ui/EventSystem.h"
#include "qa/menu/PointerInput.h"
#include "qa/replay/InputRecorder.h"
#include "qa/replay/VirtualTouch.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

using platform::Vector2;
using platform::device::NativeDialogs;
using platform::device::ToastLength;

NH_REGISTER_COMPONENT(ReadReplayInputs);

namespace {

// Empty pieces are kept, and there is at least one piece even for an empty text, so words[0]
// exists for any line. Text ending in a line break gives an empty last line, at which Step ends
// the replay.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}

std::string TrimStart(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\v\f");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Also takes off the carriage return that stays on a line's last word when the macro has Windows
// line ends.
std::string TrimEnd(const std::string& text) {
    const size_t last = text.find_last_not_of(" \t\r\n\v\f");
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

bool IsMarker(const std::string& line) { return line.find("While") != std::string::npos || line.find("End") != std::string::npos; }

// The last marker of a macro gets no lines in FindWhile and counts as 0 here.
size_t LineCount(const LoopChunk& chunk) { return chunk.actions ? chunk.actions->size() : 0; }

// Built at its first use, so that registrations made while statics are being initialised find it
// ready.
std::vector<std::pair<std::string, std::function<std::unique_ptr<IActionState>()>>>& Factories() {
    static std::vector<std::pair<std::string, std::function<std::unique_ptr<IActionState>()>>> factories;
    return factories;
}

platform::Event<bool>& ReadingEvent() {
    static platform::Event<bool> event;
    return event;
}

// The names decide the command words: Create takes "State" out, so "TapState" serves "Tap". A new
// command needs a line here, and a branch in CheckMacro if its words are to be checked.
void RegisterActionStates() {
    ActionStates::Register<EndState>("EndState");
    ActionStates::Register<FieldState>("FieldState");
    ActionStates::Register<PinchState>("PinchState");
    ActionStates::Register<ResolutionState>("ResolutionState");
    ActionStates::Register<SwipeState>("SwipeState");
    ActionStates::Register<TapState>("TapState");
    ActionStates::Register<WaitState>("WaitState");
    ActionStates::Register<WhileState>("WhileState");
}
NH_STATIC_INIT(&RegisterActionStates);

}  // namespace

// ---- the handler registry ----

void ActionStates::Register(const std::string& className, std::function<std::unique_ptr<IActionState>()> make) {
    auto& factories = Factories();
    // Registering a name again replaces its earlier factory, so a name has one factory at most.
    std::erase_if(factories, [&](const auto& f) { return f.first == className; });
    factories.emplace_back(className, make);
    // Callable by name too: the reader is the one argument.
    platform::MethodTable::RegisterFunction<platform::Object*>(
        kOwner, className,
        [make](platform::Object* target) {
            // A target that is not a reader is ignored. Each call by name makes a handler of its
            // own and does not touch the ones the reader holds.
            auto* reader = dynamic_cast<ReadReplayInputs*>(target);
            if (!reader) return;
            auto state = make();
            state->readReplayInputs = reader;
            state->Handle(*reader);
        },
        {{"controller"}});
}

// Makes a new set of handlers at each call, so every reader owns its own. The method table gives
// the names and their order, Factories the makers; a method under the same owner without a factory
// is passed over.
std::map<std::string, std::unique_ptr<IActionState>> ActionStates::Create() {
    std::map<std::string, std::unique_ptr<IActionState>> states;
    for (const platform::MethodTable::Method* method : platform::MethodTable::MethodsInRegistrationOrder(kOwner)) {
        auto factory = std::find_if(Factories().begin(), Factories().end(), [&](const auto& f) { return f.first == method->name; });
        if (factory == Factories().end()) continue;
        std::string word = method->name;
        // "TapState" becomes "Tap". Should two names shorten to the same word, the later one takes
        // the place of the earlier.
        for (size_t at; (at = word.find("State")) != std::string::npos;) word.erase(at, 5);
        states[word] = factory->second();
    }
    return states;
}

// A block at index 3 with two lines reads "index: 3, actions: Wait 1, Tap 5 5".
std::string LoopChunk::ToString() const {
    std::string lines;
    if (actions)
        for (size_t i = 0; i < actions->size(); ++i) lines += (i ? ", " : "") + (*actions)[i];
    return platform::Format("{0}: {1}, {2}: {3}", "index", index, "actions", lines);
}

// ---- numbers and points ----

float ReplayUtils::ParseDecimal(const std::string& word) {
    // A decimal comma is taken as a point, so "1,5" reads as 1.5.
    std::string text = word;
    std::replace(text.begin(), text.end(), ',', '.');
    const auto value = platform::TryParseFloat(text);
    // Infinity and NaN are refused here because later range checks would not stop a NaN: every
    // comparison with it is false.
    if (!value || !std::isfinite(*value)) throw ReplayError("\"" + word + "\" is not a number");
    return *value;
}

int ReplayUtils::ParseInteger(const std::string& word) {
    const auto value = platform::TryParseInt(word);
    if (!value) throw ReplayError("\"" + word + "\" is not a whole number");
    return *value;
}

// Word 0 is the command, so `i` is also the number of words needed after it: asking for word 2 of
// "Tap 5" reports 1 word where at least 2 are needed.
const std::string& ReplayUtils::Word(const std::vector<std::string>& words, size_t i) {
    if (i >= words.size())
        throw ReplayError(platform::Format("the line has {0} words after its command and needs at least {1}", words.size() - 1, i));
    return words[i];
}

// Each axis is scaled by itself: x 540 saved on a width of 1080 becomes 360 on a screen 720 wide.
// Both saved sizes must be above 0, which Scaled tests before it calls.
Vector2 ReplayUtils::ConvertToAbsolute(float x, float y, int widthSaved, int heightSaved) {
    return {static_cast<float>(static_cast<double>(x) / widthSaved * platform::Screen::width()),
            static_cast<float>(static_cast<double>(y) / heightSaved * platform::Screen::height())};
}

Vector2 ReplayUtils::GetFirstVector2FromFile(const std::vector<std::string>& words, int widthSaved, int heightSaved) {
    return ConvertToAbsolute(ParseDecimal(Word(words, 1)), ParseDecimal(Word(words, 2)), widthSaved, heightSaved);
}

Vector2 ReplayUtils::GetSecondVector2FromFile(const std::vector<std::string>& words, int widthSaved, int heightSaved) {
    return ConvertToAbsolute(ParseDecimal(Word(words, 3)), ParseDecimal(Word(words, 4)), widthSaved, heightSaved);
}

// The points come in the order the recorder writes them: first finger's start and end, then second
// finger's start and end, in words 1 to 8.
std::vector<Vector2> ReplayUtils::GetVector2Pinch(const std::vector<std::string>& words, int widthSaved, int heightSaved) {
    std::vector<Vector2> points;
    for (size_t i = 1; i <= 7; i += 2)
        points.push_back(ConvertToAbsolute(ParseDecimal(Word(words, i)), ParseDecimal(Word(words, i + 1)), widthSaved, heightSaved));
    return points;
}

float ReplayUtils::GetFloatTime(const std::vector<std::string>& words) { return ParseDecimal(Word(words, 1)); }

namespace {
constexpr const char* kRecordedWord = "recorded";
constexpr const char* kRecordedFormat = "yyyy-MM-dd'T'HH:mm:ss.fffffff'Z'";
}  // namespace

// The moment must contain no space, since lines are split at spaces and it has to stay one word.
// The invariant culture keeps the device's language out of the text.
std::string ReplayUtils::RecordedStartWords(platform::DateTime utc) {
    return std::string(kRecordedWord) + " " + utc.ToString(kRecordedFormat, platform::CultureInfo::Invariant());
}

std::optional<platform::DateTime> ReplayUtils::RecordedStart(const std::string& macro) {
    for (const std::string& line : Split(macro, '\n')) {
        const std::vector<std::string> words = Split(line, ' ');
        if (TrimStart(words[0]) != "Resolution") continue;
        // In "Resolution 1080 x 1920 @ 60Hz recorded ..." the marking word is word 6 and the
        // moment word 7, hence at least 8 words. Only the first Resolution line is looked at;
        // without these words it gives no start.
        if (words.size() < 8 || words[6] != kRecordedWord) return std::nullopt;
        return platform::DateTime::TryParseExact(TrimEnd(words[7]), kRecordedFormat);
    }
    return std::nullopt;
}

std::optional<float> ReplayUtils::GestureSeconds(const std::vector<std::string>& words, size_t i) {
    // The seconds are optional: a missing or blank word is no error, and the handlers then use
    // their fixed length of one second.
    if (i >= words.size() || TrimStart(words[i]).empty()) return std::nullopt;
    const float seconds = ParseDecimal(words[i]);
    if (!(seconds > 0)) throw ReplayError("a gesture of \"" + words[i] + "\" seconds: it lasts more than 0 seconds");
    return seconds;
}

// ---- checking a whole macro ----

std::optional<MacroProblem> ReplayUtils::CheckMacro(const std::string& macro, int width, int height) {
    // Stops at the first problem and returns it with its line number, counted from 1; no problem
    // gives an empty result. Nothing is played and the reader's state stays untouched, as the
    // handlers are made here only for their command words.
    const std::vector<std::string> lines = Split(macro, '\n');
    const auto states = ActionStates::Create();
    const bool loops = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        const std::vector<std::string> words = Split(l, ' ');
        return TrimStart(words[0]) == "While";
    });
    // Points are measured against the size passed in until a Resolution line replaces it, so the
    // place of that line in the macro matters.
    int w = width, h = height;
    bool recordedSize = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (TrimStart(line).empty()) continue;
        std::vector<std::string> words = Split(line, ' ');
        const std::string command = TrimStart(words[0]);
        const auto problem = [&](const std::string& what) { return MacroProblem{static_cast<int>(n) + 1, "\"" + TrimEnd(line) + "\": " + what}; };
        if (!states.count(command)) {
            std::vector<std::string> names;
            for (const auto& entry : states) names.push_back(entry.first);
            std::string known;
            // Joins the known commands as a sentence: commas between them and "and" before the
            // last. They come sorted, since they are the keys of a map.
            for (size_t i = 0; i < names.size(); ++i) known += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
            return problem("\"" + command + "\" is no replay command (the commands are " + known + ")");
        }
        try {
            const auto point = [&](size_t i) {
                const float x = ParseDecimal(Word(words, i)), y = ParseDecimal(Word(words, i + 1));
                // The edges belong to the screen: with a width of 1080, an x of 0 and an x of 1080
                // both pass.
                if (x < 0 || y < 0 || x > w || y > h)
                    throw ReplayError(platform::Format("the point {0} {1} lies off the {2}screen of {3} x {4}", Word(words, i), TrimEnd(Word(words, i + 1)),
                                                       recordedSize ? "recorded " : "", w, h));
            };
            // With a loop in the macro, every line naming "While" or "End" marks a block, counted by its second word.
            if (loops && IsMarker(line) && words.size() > 1 && !platform::TryParseInt(words[1]))
                throw ReplayError("with a While line in the macro this line marks a loop block, and its count \"" + TrimEnd(words[1]) +
                                  "\" is not a whole number");
            if (command == "Resolution") {
                const int rw = ParseInteger(Word(words, 1)), rh = ParseInteger(Word(words, 3));
                if (rw <= 0 || rh <= 0) throw ReplayError(platform::Format("a recorded size of {0} x {1}", rw, rh));
                w = rw;
                h = rh;
                recordedSize = true;
                if (words.size() > 6 && words[6] == kRecordedWord && !platform::DateTime::TryParseExact(TrimEnd(Word(words, 7)), kRecordedFormat))
                    throw ReplayError("the recording's start \"" + TrimEnd(words[7]) + "\" is no moment of the form 2026-12-31T03:52:10.1234567Z");
            } else if (command == "Wait") {
                if (const float seconds = GetFloatTime(words); seconds < 0)
                    throw ReplayError("a wait of " + TrimEnd(words[1]) + " seconds: a wait lasts 0 seconds or more");
            } else if (command == "Tap") {
                point(1);
            } else if (command == "Swipe") {
                point(1);
                point(3);
                // Called only for the error it throws on a bad length; the value itself is not
                // needed here.
                GestureSeconds(words, 5);
            } else if (command == "Pinch") {
                for (size_t i = 1; i <= 7; i += 2) point(i);
                GestureSeconds(words, 9);
            }
        } catch (const ReplayError& e) {
            return problem(e.what());
        }
    }
    return std::nullopt;
}

// ---- the handlers ----

void ResolutionState::Handle(ReadReplayInputs& c) {
    // The saved size stays in the reader, where Scaled uses it for the points of the lines that
    // follow.
    c.widthSaved = ReplayUtils::ParseInteger(ReplayUtils::Word(c.macroArrayToActions, 1));
    c.heightSaved = ReplayUtils::ParseInteger(ReplayUtils::Word(c.macroArrayToActions, 3));
    if (c.widthSaved <= 0 || c.heightSaved <= 0) throw ReplayError(platform::Format("a recorded size of {0} x {1}", c.widthSaved, c.heightSaved));
    const int w = platform::Screen::width(), h = platform::Screen::height();
    // Compares shapes and not sizes. 1080 x 1920 and 720 x 1280 both reduce to 9:16, so the screen
    // stays and the points are scaled; a screen of 1080 x 2400 reduces to 9:20 and is switched to
    // the recorded size. The test for 0 avoids dividing by it when the screen reports no size.
    const int screenGcd = std::gcd(w, h), savedGcd = std::gcd(c.widthSaved, c.heightSaved);
    if (screenGcd == 0 || w / screenGcd != c.widthSaved / savedGcd || h / screenGcd != c.heightSaved / savedGcd)
        platform::Screen::SetResolution(c.widthSaved, c.heightSaved, true);
    c.index++;
    c.ReadLineOrLoop();
}

void WaitState::Handle(ReadReplayInputs& c) {
    const float seconds = ReplayUtils::GetFloatTime(c.macroArrayToActions);
    // Fractions of a millisecond are cut off, so 1.2345 seconds wait 1234 ms. The clamp keeps the
    // cast within an int and makes a negative wait 0. `index` is not moved here: WaitThen or
    // Update does that.
    c.WaitThen(static_cast<int>(std::clamp(std::trunc(static_cast<double>(seconds) * 1000), 0.0, 2147483647.0)));
}

void TapState::Handle(ReadReplayInputs& c) {
    const Vector2 at = c.Scaled(ReplayUtils::ParseDecimal(ReplayUtils::Word(c.macroArrayToActions, 1)),
                                ReplayUtils::ParseDecimal(ReplayUtils::Word(c.macroArrayToActions, 2)));
    // Press and release are both queued now, at the same point; WhenSettled tells when they have
    // been worked through.
    c.virtualTouch->TapAt(0, at.x, at.y, true);
    c.virtualTouch->TapAt(0, at.x, at.y, false);
    // Moved before the callback is handed over, so that the next line is already the current one
    // whenever the callback comes.
    c.index++;
    // On once the tap has reached the UI, so that a Field line after it finds the field it selected.
    c.virtualTouch->WhenSettled(0, c.ContinueLater());
}

void SwipeState::Handle(ReadReplayInputs& c) {
    const auto& words = c.macroArrayToActions;
    std::vector<float> n;
    // The words are read before the finger goes down, so a bad number stops the replay without
    // leaving half a drag behind.
    for (size_t i = 1; i <= 4; ++i) n.push_back(ReplayUtils::ParseDecimal(ReplayUtils::Word(words, i)));
    const std::optional<float> seconds = ReplayUtils::GestureSeconds(words, 5);
    c.index++;
    // A line with seconds is dragged for as long as it was recorded, one without for one second.
    if (seconds) c.virtualTouch->DragSteadily(c.ContinueLater(), 0, c.Scaled(n[0], n[1]), c.Scaled(n[2], n[3]), *seconds);
    else c.virtualTouch->HoldClickOverSeconds(c.ContinueLater(), 0, c.Scaled(n[0], n[1]), c.Scaled(n[2], n[3]), 1);
}

void PinchState::Handle(ReadReplayInputs& c) {
    const auto& words = c.macroArrayToActions;
    std::vector<Vector2> p;
    for (size_t i = 1; i <= 7; i += 2)
        p.push_back(c.Scaled(ReplayUtils::ParseDecimal(ReplayUtils::Word(words, i)), ReplayUtils::ParseDecimal(ReplayUtils::Word(words, i + 1))));
    const std::optional<float> seconds = ReplayUtils::GestureSeconds(words, 9);
    c.index++;
    // Fingers 0 and 1 drag at the same time and equally long. Only the second gets the callback;
    // given to both, it would move the replay on twice for one pinch.
    if (seconds) {
        c.virtualTouch->DragSteadily({}, 0, p[0], p[1], *seconds);
        c.virtualTouch->DragSteadily(c.ContinueLater(), 1, p[2], p[3], *seconds);
        return;
    }
    c.virtualTouch->HoldClickOverSeconds({}, 0, p[0], p[1], 1);
    c.virtualTouch->HoldClickOverSeconds(c.ContinueLater(), 1, p[2], p[3], 1);
}

void FieldState::Handle(ReadReplayInputs& c) {
    const auto& words = c.macroArrayToActions;
    std::string text;
    // Split keeps empty words, so joining with single spaces gives back the text with its double
    // spaces in place.
    for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
    // Turns the recorder's backslash and n back into a line break; the step after each replacement
    // goes past the break just put in.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; ++at) text.replace(at, 2, "\n");
    VirtualKeyBoard* keyboard = VirtualKeyBoard::Instance();
    // With neither field set the text is dropped and the replay goes on.
    if (keyboard->legacyField) keyboard->legacyField->SetText(text);
    else if (keyboard->tmpField) keyboard->tmpField->SetText(text);
    c.index++;
    c.ReadLineOrLoop();
}

void WhileState::Handle(ReadReplayInputs& c) {
    // Cuts the whole macro into blocks. From the next step on, lines come from ReadLoop and not
    // from `index`, which is why it is not moved here.
    c.FindWhile();
    c.ReadLineOrLoop();
}

void EndState::Handle(ReadReplayInputs& c) {
    // The blocks contain no marker lines, so a replay comes here only for an End line met in plain
    // reading, before a While line has built blocks.
    if (c.loopTimes > 0) {
        c.index = c.savedLoopIndex;
        c.loopTimes--;
    } else {
        c.index++;
    }
    c.ReadLineOrLoop();
}

// ---- the reader ----

ReadReplayInputs::ReadReplayInputs() : statesWithId(ActionStates::Create()) {}
ReadReplayInputs::~ReadReplayInputs() = default;

platform::Event<bool>& ReadReplayInputs::OnReading() { return ReadingEvent(); }

ReadReplayInputs* ReadReplayInputs::Instance() {
    if (!_instance) _instance = platform::Engine::Get().FindObjectOfType<ReadReplayInputs>();
    return _instance.Get();
}

bool ReadReplayInputs::IsAnyReading() {
    ReadReplayInputs* reader = Instance();
    return reader && reader->IsReading();
}

void ReadReplayInputs::ResetStatics() {
    _instance = nullptr;
    ReadingEvent() = platform::Event<bool>();
    VirtualTouch::ResetStatics();
}

void ReadReplayInputs::Awake() {
    // A reader that plays already (one kept across scenes) stays the scene's dispatcher: it takes the new
    // scene over as this reader would have.
    if (_instance && _instance.Get() != this) {
        // This reader gets no virtual touch of its own; StartReadingFile takes that as the sign to
        // pass a replay on to the remembered reader. The comparison with `this` is needed because
        // Instance() may have found this very reader before it woke.
        _instance->TakeOverDispatch(true);
        return;
    }
    _instance = this;
    TakeOverDispatch(false);
    virtualTouch = gameObject()->GetOrAddComponent<VirtualTouch>();
}

void ReadReplayInputs::TakeOverDispatch(bool remake) {
    // This object becomes the scene's only UI event dispatcher, its module the virtual touch.
    for (platform::EventSystem* other : platform::Engine::Get().FindObjectsOfType<platform::EventSystem>(true))
        if (other->gameObject() != gameObject()) platform::Object::Destroy(other->gameObject());
    // For a later scene the dispatcher is made anew as the scene wakes, as the scene's own reader makes it: the
    // frame's updates run in the order components were made, so a replay's clicks then reach the scene at the
    // point in the frame where a run without the kept reader has them.
    if (platform::EventSystem* kept = GetComponent<platform::EventSystem>(); kept && remake) platform::Object::DestroyImmediate(kept);
    // The old dispatcher must be gone by now, which is why it is destroyed immediately above: one
    // only marked for destruction could still be found here, and no new one would be made.
    gameObject()->GetOrAddComponent<platform::EventSystem>();
    // Other input modules are switched off rather than removed, which leaves the virtual touch as
    // the one feeding the dispatcher.
    for (platform::BaseInputModule* module : GetComponents<platform::BaseInputModule>())
        if (!dynamic_cast<VirtualTouch*>(module)) module->SetEnabled(false);
}

void ReadReplayInputs::ReadFile(const std::string& text) {
    // Blocks left from an earlier macro would otherwise keep Step in ReadLoop and play the old
    // lines.
    actionsList.clear();
    macroToArray = Split(text, '\n');
}

void ReadReplayInputs::StartReadingFile(const std::string& fileString) {
    // A second reader (beside one kept across scenes) hands the replay to the one that dispatches.
    if (!virtualTouch) {
        if (ReadReplayInputs* first = Instance(); first && first != this) first->StartReadingFile(fileString);
        else platform::Log::Error("[ReadReplayInputs] This reader has no virtual touch; nothing is played.");
        return;
    }
    // A replay under way is ended first, so that its listeners hear the end and the positions
    // start from the beginning again.
    if (isReadAllowed) StopReadingFile();
    NativeDialogs::ShowToast("Replay is playing", ToastLength::Long);
    // Callbacks and waits that carry an older number no longer belong to the current replay.
    ++_run;
    _fault.clear();
    _warnedUnscaled = false;
    isReadAllowed = true;
    ReadFile(fileString);
    // Plays in this very call up to the first line that has to wait for time or for a gesture.
    ReadLineOrLoop();
    // A replay of immediate lines only has ended within its first step, and said so already.
    if (isReadAllowed) ReadingEvent().Raise(true);
}

void ReadReplayInputs::ReadCurrentMacro() {
    SaveReplayInputs* holder = SaveReplayInputs::Instance();
    if (!holder) {
        platform::Log::Error("[ReadReplayInputs] There is no macro holder in the scene; nothing is played.");
        return;
    }
    try {
        // An empty holder throws here; the error is logged and no replay starts.
        StartReadingFile(holder->GetCurrentMacro());
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[ReadReplayInputs] ") + e.what());
    }
}

void ReadReplayInputs::StopReadingFile() {
    NativeDialogs::ShowToast("Replay has ended / stopped", ToastLength::Long);
    ReadingEvent().Raise(false);
    index = 0;
    savedLoopIndex = -1;
    whileLoopIndex = 0;
    isReadAllowed = false;
    // -1 means that no wait is under way; Update then does nothing.
    _waitMs = -1;
    ++_run;
}

// Asks for one more step. Called from a handler, Drive returns at once because it is already
// running, and its loop takes the next line; a long row of immediate lines therefore does not nest
// calls deeper and deeper.
void ReadReplayInputs::ReadLineOrLoop() {
    _continue = true;
    Drive();
}

void ReadReplayInputs::Drive() {
    if (_driving) return;
    _driving = true;
    while (_continue && isReadAllowed) {
        // Cleared before the step: a handler that has to wait does not set it again, and the loop
        // then ends until a callback or Update goes on.
        _continue = false;
        try {
            Step();
        } catch (const ReplayError& e) {
            _fault = platform::Format("\"{0}\" cannot be played: {1}", currentAction, e.what());
            platform::Log::Error("[ReadReplayInputs] The replay stops: " + _fault);
            StopReadingFile();
        } catch (const std::exception& e) {
            // The loop blocks end a replay by reaching for a block or a line past the last one.
            platform::Log::Debug(platform::Format("[ReadReplayInputs] The replay ends at \"{0}\" ({1}).", currentAction, e.what()));
            StopReadingFile();
        }
    }
    _continue = false;
    _driving = false;
}

void ReadReplayInputs::Step() {
    if (!isReadAllowed) return;
    const bool anyLoopsLeft = std::any_of(actionsList.begin(), actionsList.end(), [](const LoopChunk& c) { return c.loops > 0; });
    // Blocks go before plain lines. `whileLoopIndex` may equal the number of blocks here: `at`
    // then throws in ReadLoop, and Drive takes that as the end of the replay.
    if (!actionsList.empty() && (whileLoopIndex <= static_cast<int>(actionsList.size()) || anyLoopsLeft)) {
        ReadLoop();
        return;
    }
    if (index >= static_cast<int>(macroToArray.size())) {
        StopReadingFile();
        return;
    }
    SetAction();
    if (currentAction.empty()) {
        StopReadingFile();
        return;
    }
    ReadAction(currentAction);
}

void ReadReplayInputs::SetAction() {
    macroArrayToActions = Split(macroToArray.at(static_cast<size_t>(index)), ' ');
    currentAction = macroArrayToActions[0];
}

void ReadReplayInputs::ReadAction(const std::string& action) {
    // Spaces before the command are ignored in the lookup, as in CheckMacro. When no handler is
    // found, no further step is asked for, so the replay stands still while it still counts as
    // reading.
    auto state = statesWithId.find(TrimStart(action));
    if (state == statesWithId.end()) {
        // Halts here until the replay is stopped.
        _fault = platform::Format("\"{0}\" is no replay command", action);
        platform::Log::Warning("[ReadReplayInputs] " + _fault + "; the replay halts until it is stopped.");
        return;
    }
    if (!state->second->readReplayInputs) state->second->readReplayInputs = this;
    state->second->Handle(*this);
}

void ReadReplayInputs::FindWhile() {
    std::vector<LoopChunk> blocks;
    for (size_t i = 0; i < macroToArray.size(); ++i) {
        if (!IsMarker(macroToArray[i])) continue;
        LoopChunk chunk;
        chunk.index = static_cast<int>(i);
        const std::vector<std::string> words = Split(macroToArray[i], ' ');
        // The count is the marker's second word and must be a whole number, otherwise the replay
        // stops with an error. `maxLoops` keeps it so that ReadLoop can fill `loops` up again.
        if (words.size() > 1) chunk.loops = chunk.maxLoops = ReplayUtils::ParseInteger(words[1]);
        blocks.push_back(std::move(chunk));
    }
    if (blocks.empty()) throw std::out_of_range("no loop marker");
    // A block holds the lines between its marker and the next one. The last marker has no next
    // one, so it gets no lines; what follows it goes into the tail.
    for (size_t k = 0; k + 1 < blocks.size(); ++k) {
        blocks[k].isLoop = macroToArray[static_cast<size_t>(blocks[k].index)].find("While") != std::string::npos;
        std::vector<std::string> lines(macroToArray.begin() + blocks[k].index + 1, macroToArray.begin() + blocks[k + 1].index);
        // Two markers in a row would leave a block without lines; a wait of 0 gives it one that
        // takes no time.
        if (lines.empty()) lines.push_back("Wait 0");
        blocks[k].actions = std::move(lines);
    }
    LoopChunk tail;
    tail.index = blocks.back().index + 1;
    // The tail has a list even when nothing follows the last marker, which sets it apart from a
    // block without one. It ends at the first empty line.
    tail.actions.emplace();
    for (size_t i = static_cast<size_t>(tail.index); i < macroToArray.size() && !macroToArray[i].empty(); ++i) tail.actions->push_back(macroToArray[i]);
    blocks.push_back(std::move(tail));
    // Marks one block at most, the second of the first two neighbours that are not loops. ReadLoop
    // goes back to block `lastWhileIndexSaved` when it stands past the lines of the marked block.
    for (size_t k = 0; k + 1 < blocks.size(); ++k)
        if (!blocks[k].isLoop && !blocks[k + 1].isLoop) {
            blocks[k + 1].getBack = true;
            break;
        }
    actionsList = std::move(blocks);
}

void ReadReplayInputs::ReadLoop() {
    auto& B = actionsList;
    // The position is a pair: `whileLoopIndex` is the block and `savedLoopIndex` the line in it.
    // It moves first and is then checked against the end of the block.
    savedLoopIndex++;
    if (B.at(whileLoopIndex).getBack && savedLoopIndex >= static_cast<int>(LineCount(B.at(whileLoopIndex)))) {
        // The pass just finished has used up the counts of the later blocks, so they are filled up
        // again before the loop is run once more.
        for (size_t j = static_cast<size_t>(lastWhileIndexSaved) + 1; j < B.size(); ++j) B[j].loops = B[j].maxLoops;
        const int o = whileLoopIndex;
        savedLoopIndex = 0;
        whileLoopIndex = lastWhileIndexSaved;
        B.at(lastWhileIndexSaved).loops--;
        paso = false;
        // A count that has just reached 0 still gets its pass: from 1 the first return makes 0 and
        // runs again, the next makes -1 and goes on behind the marked block.
        if (B.at(lastWhileIndexSaved).loops < 0) {
            savedLoopIndex = 0;
            whileLoopIndex = o + 1;
            GetActionToRead();
            return;
        }
    }
    if (savedLoopIndex >= static_cast<int>(LineCount(B.at(whileLoopIndex)))) {
        savedLoopIndex = 0;
        LoopChunk& block = B.at(whileLoopIndex);
        // The first reading is not counted. With a count of 2 and no loop after it, a block is
        // read once, then again as the count goes from 2 to 1 and from 1 to 0: three times in all.
        if (block.loops >= 1) {
            if (!B.at(whileLoopIndex + 1).isLoop || paso) {
                block.loops--;
            } else {
                // If the next block is a loop too, it is entered before this one repeats, and this
                // count stays as it is. `paso` remembers that this has happened until the jump
                // back above clears it.
                paso = true;
                whileLoopIndex++;
            }
            GetActionToRead();
            return;
        }
        whileLoopIndex++;
        if (whileLoopIndex >= static_cast<int>(B.size())) {
            StopReadingFile();
            return;
        }
    }
    // Steps over the last marker, which has no lines, to the tail behind it.
    if (LineCount(B.at(whileLoopIndex)) == 0) whileLoopIndex++;
    GetActionToRead();
}

void ReadReplayInputs::GetActionToRead() {
    const LoopChunk& block = actionsList.at(static_cast<size_t>(whileLoopIndex));
    // Not a ReplayError on purpose of the handling in Drive: running out of lines or blocks ends
    // the replay without a fault.
    if (!block.actions) throw std::out_of_range(platform::Format("block {0} has no lines", whileLoopIndex));
    macroArrayToActions = Split(block.actions->at(static_cast<size_t>(savedLoopIndex)), ' ');
    currentAction = macroArrayToActions[0];
    ReadAction(currentAction);
}

void ReadReplayInputs::WaitThen(int milliseconds) {
    // No delay goes on now, not a frame later.
    if (milliseconds <= 0) {
        index++;
        ReadLineOrLoop();
        return;
    }
    // Only notes the wait; Update counts it down from its next call, and `_waitRun` ties it to
    // this replay.
    _waitMs = milliseconds;
    _waitElapsedMs = 0;
    _waitRun = _run;
}

// The callback can come after the reader is gone or the replay has been stopped or restarted. It
// therefore holds a Ref and the run number of now, and does nothing unless both still hold.
std::function<void()> ReadReplayInputs::ContinueLater() {
    return [self = platform::Ref<ReadReplayInputs>(this), run = _run] {
        if (self && self->Current(run)) self->ReadLineOrLoop();
    };
}

Vector2 ReadReplayInputs::Scaled(float x, float y) {
    // Without a saved size there is nothing to scale by. The note is logged once per replay, as
    // StartReadingFile clears the flag.
    if (widthSaved > 0 && heightSaved > 0) return ReplayUtils::ConvertToAbsolute(x, y, widthSaved, heightSaved);
    if (!_warnedUnscaled) {
        platform::Log::Info("[ReadReplayInputs] No Resolution line before the first point: points are played as they stand.");
        _warnedUnscaled = true;
    }
    return {x, y};
}

void ReadReplayInputs::Update() {
    if (_waitMs < 0) return;
    // A wait left over from another run is dropped without moving the line.
    if (!Current(_waitRun)) {
        _waitMs = -1;
        return;
    }
    _waitElapsedMs += static_cast<double>(platform::Time::deltaTime()) * 1000;
    // The small margin absorbs rounding in the summed frame times: a sum of 99.9999999 ms ends a
    // wait of 100 ms now and not a frame later.
    if (_waitElapsedMs + 1e-6 < _waitMs) return;
    // Has to come before ReadLineOrLoop: the next line may be a Wait that sets `_waitMs` anew, and
    // clearing it afterwards would lose that wait.
    _waitMs = -1;
    index++;
    ReadLineOrLoop();
}

void ReadReplayInputs::Test() {
    PointerInput::SetActive(!PointerInput::Shown(), false);
}

void ReadReplayInputs::Deserialize(platform::SceneReader& reader) {}

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
