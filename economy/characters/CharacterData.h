#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "economy/products/GameProduct.h"
#include "economy/products/UnlockData.h"
#include "economy/products/UpgradeData.h"
#include "economy/products/UseData.h"
#include "platform/system/DateTime.h"
#include "platform/system/Listeners.h"

namespace platform {
class GameObjectTemplate;
}

namespace Fennmoor::Nookhaven {

// Where a manager's skill cycle stands.
enum class SkillStatus : int32_t { None = 0, Executing = 1, Cooling = 2 };

// The product class of everyone who moves and works in the inn: managers and staff (bought, upgraded,
// put in use; a manager runs a skill on a cycle) and guests (unlocked, then levelled up by visiting).
// It joins the unlock, upgrade and use holders and keeps level, progress, use and the skill cycle's
// status and times in one JSON record, stored as text in the persistent variable its unlock record
// names. Its controller calls Initialize once at start; no record is written before that.
//
// Content: the GameProduct fields and {"_collection": "CharactersProgress", "_showAlwaysSkillScreen",
// "_happySprite": sprite path, "_skillExecutor": template path, "_upgradeData": {...}, "_unlockData":
// {...}, "_useData": {...}}.
class CharacterData : public GameProduct, public IUpgradeable, public IUnlockable, public IUsable, public ISaveable {
public:
    // The skill cycle's last start and finish (UTC ticks of 100 ns since 0001-01-01) and its status.
    struct SkillProgress {
        int64_t LastTimeSkillStarted = 0;
        int64_t LastTimeSkillFinished = 0;
        Nookhaven::SkillStatus CurrentStatus = Nookhaven::SkillStatus::None;
        // Both times at the device's UTC now, status None.
        static SkillProgress New();
    };

    // The saved record. Its text has the members in this order: "CurrentLevel", "CurrentProgress",
    // "IsInUse", "SkillProgress" {"LastTimeSkillStarted", "LastTimeSkillFinished", "CurrentStatus"}.
    struct CharacterSaveData {
        int32_t CurrentLevel = 0;
        double CurrentProgress = 0;
        bool IsInUse = false;
        CharacterData::SkillProgress SkillProgress = CharacterData::SkillProgress::New();

        std::string ToJson() const;
        // Reads a stored text leniently: members that are missing or of another kind keep the values of
        // a new record. Null when the text is not a JSON object.
        static std::optional<CharacterSaveData> FromJson(const std::string& text);
    };

    platform::Event<CharacterData&> UseStateChanged;
    platform::Event<CharacterData&> SkillStatusChanged;
    platform::Event<CharacterData&> CharacterUnlocked;

    // Restores the record (re-phasing the skill of a character in use) and wires the holders; see the
    // source for the steps. Nothing written while it runs reaches the save.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // ---- facets ----
    Data::UpgradeData& UpgradeData() override { return _upgradeData; }
    void SetUpgradeData(const Data::UpgradeData& value) override { _upgradeData = value; }
    Data::UnlockData& UnlockData() override { return _unlockData; }
    void SetUnlockData(const Data::UnlockData& value) override { _unlockData = value; }
    void SetUnlocked() override { _unlockData.SetUnlocked(); }
    Data::UseData& UseData() override { return _useData; }
    void SetUseData(const Data::UseData& value) override { _useData = value; }
    void SetUsing(bool isUsing, bool shouldNotify) override { _useData.SetUsing(isUsing, shouldNotify); }
    const std::string& Collection() const override { return _collection; }
    IUnlockable* Unlockable() override { return this; }

    // ---- the skill cycle ----
    Nookhaven::SkillStatus SkillStatus() const { return _saveData.SkillProgress.CurrentStatus; }
    // Stores the status, raises SkillStatusChanged (also when unchanged) and saves.
    void SetSkillStatus(Nookhaven::SkillStatus value);
    platform::DateTime LastTimeSkillStarted() const;
    void SetLastTimeSkillStarted(platform::DateTime utc);
    platform::DateTime LastTimeSkillFinished() const;
    void SetLastTimeSkillFinished(platform::DateTime utc);
    // Seconds since the last finish over the current level's cooldown: 0 right after a finish, 1 when the
    // cooldown is over. 1 when the level has no cooldown.
    float SkillCooldownRemaining();
    // Seconds since the last start over the current level's duration; 0 when the level has no duration.
    float SkillExecutionRemainig();

    bool ShowAlwaysSkillScreen() const { return _showAlwaysSkillScreen; }
    platform::Sprite* HappySprite() const { return _happySprite.Get(); }
    platform::GameObjectTemplate* SkillExecutor() const { return _skillExecutor.Get(); }
    const CharacterSaveData& SaveData() const { return _saveData; }

    // Development entry points.
    void TestIncreaseProgress() { _upgradeData.SetCurrentProgress(_upgradeData.CurrentProgress() + 1); }
    void TestUnlock() { SetUnlocked(); }

    void Read(const platform::AssetReader& reader) override;

protected:
    // Writes the record; skipped before initialization.
    void SaveState();

private:
    // The current level's skill values: duration and cooldown in seconds (0 without level data).
    std::pair<float, float> CurrentSkillTimes();
    void RephaseSkill();

    std::string _collection = "CharactersProgress";
    bool _showAlwaysSkillScreen = true;
    platform::Ref<platform::Sprite> _happySprite;
    platform::Ref<platform::GameObjectTemplate> _skillExecutor;
    Data::UpgradeData _upgradeData;
    Data::UnlockData _unlockData;
    Data::UseData _useData;
    CharacterSaveData _saveData;
    bool _isInitialized = false;
    // The holders' subscriptions, dropped when Initialize runs again.
    platform::Listeners _following;
};

}  // namespace Fennmoor::Nookhaven
