#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render2d/Vector.h"
#include "platform/system/DateTime.h"
#include "platform/system/Event.h"

namespace Brackenfold::VuvodFramework::ReplayInputsSystem {

class ReadReplayInputs;
class VirtualTouch;

// One block of lines between loop markers ("While" and "End" lines).
struct LoopChunk {
    int index = 0;      // the marker's line; for the tail block, its first line
    int loops = 0;      // repeats left
    int maxLoops = 0;   // the marker's count (0 without one)
    std::optional<std::vector<std::string>> actions;
    bool isLoop = false;   // a While block
    bool getBack = false;  // its end returns to the first block
    std::string ToString() const;
};

// A line the replay cannot play: a word that is not a number, a line with too few words. The replay ends as
// at its end, and says why (Fault). A block or block line that is not there ends it plainly: that is how
// the loop blocks end.
struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The handler of one command word: it performs its line and continues the replay when done (at once, or
// from a later frame).
class IActionState {
public:
    virtual ~IActionState() = default;
    ReadReplayInputs* readReplayInputs = nullptr;
    virtual void Handle(ReadReplayInputs& controller) = 0;
};

class EndState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class FieldState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class PinchState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class ResolutionState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class SwipeState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class TapState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class WaitState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };
class WhileState : public IActionState { public: void Handle(ReadReplayInputs& controller) override; };

// A line of a macro the reader could not play as written: its number (from 1) and what is wrong with it.
struct MacroProblem {
    int line = 0;
    std::string what;
};

// The macro's words as numbers and points, scaled from the recorded size to the screen's.
struct ReplayUtils {
    // Reads the whole macro as the reader would play it and answers its first line that cannot be played:
    // a command the reader does not know, a number that is not one, a line with too few words, a negative
    // wait, a point off the recorded screen (the screen of `width` x `height` before any Resolution line), a
    // loop marker without a whole count. None when every line plays.
    static std::optional<MacroProblem> CheckMacro(const std::string& macro, int width, int height);
    static platform::Vector2 GetFirstVector2FromFile(const std::vector<std::string>& words, int widthSaved, int heightSaved);
    static platform::Vector2 GetSecondVector2FromFile(const std::vector<std::string>& words, int widthSaved, int heightSaved);
    static std::vector<platform::Vector2> GetVector2Pinch(const std::vector<std::string>& words, int widthSaved, int heightSaved);
    static float GetFloatTime(const std::vector<std::string>& words);
    static platform::Vector2 ConvertToAbsolute(float x, float y, int widthSaved, int heightSaved);
    // A decimal word; a comma reads as a decimal point. Throws ReplayError when it is not a number.
    static float ParseDecimal(const std::string& word);
    // An integer word as it stands (surrounding white space allowed). Throws ReplayError otherwise.
    static int ParseInteger(const std::string& word);
    // A recorded gesture's length in seconds, the optional word `i` after its points (none: the 1-second drag).
    // Throws ReplayError when it is there but not a positive number.
    static std::optional<float> GestureSeconds(const std::vector<std::string>& words, size_t i);
    // The words a frames-exact recording adds to its Resolution line after the screen size: when it started on
    // the device's clock ("recorded 2026-12-31T03:52:10.1234567Z"), which a replay's clock starts from; and
    // that moment read back from a macro's first Resolution line (none when it does not say).
    static std::string RecordedStartWords(platform::DateTime utc);
    static std::optional<platform::DateTime> RecordedStart(const std::string& macro);
    // Word `i` of a line; throws ReplayError when the line is shorter.
    static const std::string& Word(const std::vector<std::string>& words, size_t i);
};

// The macro player: a scene component that plays a macro text line by line through the virtual touch and
// the keyboard's remembered fields. The steps run in a loop, each answering "go on now" or "go on later"
// (a wait, a tap or drag until the UI has had it), so a long run of lines never deepens the call stack.
class ReadReplayInputs : public platform::Behaviour {
public:
    ReadReplayInputs();
    ~ReadReplayInputs() override;

    int savedLoopIndex = -1;
    int whileLoopIndex = 0;
    bool paso = false;
    std::vector<std::string> macroArrayToActions;
    std::string currentAction;
    int index = 0;
    int loopTimes = 0;
    int lastWhileIndexSaved = 0;
    std::vector<std::string> macroToArray;
    platform::Ref<VirtualTouch> virtualTouch;
    std::map<std::string, std::unique_ptr<IActionState>> statesWithId;
    bool isReadAllowed = false;
    int widthSaved = 0, heightSaved = 0;
    std::vector<LoopChunk> actionsList;

    // Raised with true once a replay's first step ran, with false when it stops.
    static platform::Event<bool>& OnReading();
    static ReadReplayInputs* Instance();
    // Whether the scene's reader plays now (false without one).
    static bool IsAnyReading();
    static void ResetStatics();

    const std::vector<std::string>& MacroArrayToActions() const { return macroArrayToActions; }
    // Why the last replay halted or stopped early (an unknown command, a line it could not play); "" when it
    // played as written.
    const std::string& Fault() const { return _fault; }
    bool IsReading() const { return isReadAllowed; }

    // Plays a macro text from its first line; a replay that runs is stopped first.
    void StartReadingFile(const std::string& fileString);
    // Plays the recorder's held macro; an empty holder logs "Macro is Empty" and starts nothing.
    void ReadCurrentMacro();
    void StopReadingFile();
    // Continues with the next step; every handler calls it when its line is done.
    void ReadLineOrLoop();
    void ReadAction(const std::string& action);
    void SetAction();
    void GetActionToRead();
    void FindWhile();
    void ReadLoop();
    // Toggles the touch-pointer overlay.
    void Test();

    // The delay of a Wait line, counted in scaled frame time; the handler continues when it has passed.
    void WaitThen(int milliseconds);
    // The continuation of a drag: it goes on only while the replay that started it plays.
    std::function<void()> ContinueLater();
    // The screen point of recorded coordinates (unscaled, logged once, before any Resolution line).
    platform::Vector2 Scaled(float x, float y);

    void Awake() override;
    void Update() override;
    void Deserialize(platform::SceneReader& reader) override;

private:
    void ReadFile(const std::string& text);
    // Makes this object the only UI event dispatcher (its module the virtual touch); `remake` makes its event
    // system anew, for a scene that loads while this reader is kept.
    void TakeOverDispatch(bool remake);
    // Runs steps while they continue at once.
    void Drive();
    void Step();
    // Whether a continuation still belongs to the replay that asked for it.
    bool Current(int run) const { return isReadAllowed && run == _run; }
    int _run = 0;
    std::string _fault;
    bool _driving = false;
    bool _warnedUnscaled = false;
    bool _continue = false;
    // A Wait line's delay left, in milliseconds of scaled time (negative: none).
    int _waitMs = -1;
    double _waitElapsedMs = 0;
    int _waitRun = 0;
    static inline platform::Ref<ReadReplayInputs> _instance;
};

// The command handlers by class name, each registered in the method table under kOwner (a call takes the
// reader as its one argument), so the reader knows every command the program holds.
struct ActionStates {
    static constexpr const char* kOwner = "ReplayInputsSystem.IActionState";
    static void Register(const std::string& className, std::function<std::unique_ptr<IActionState>()> make);
    template <typename T>
    static void Register(const std::string& className) {
        Register(className, [] { return std::unique_ptr<IActionState>(new T()); });
    }
    // A new instance of every registered handler, by its command word (its class name without "State").
    static std::map<std::string, std::unique_ptr<IActionState>> Create();
};

}  // namespace Brackenfold::VuvodFramework::ReplayInputsSystem
