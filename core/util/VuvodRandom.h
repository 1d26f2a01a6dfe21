#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/util/SubtractiveGenerator.h"
#include "platform/system/DateTime.h"
#include "platform/system/TimeSpan.h"

namespace Brackenfold {

// Named random streams ("blocks") whose draws are reproducible across runs: each block keeps its seed,
// the draws taken from it and the date of its last regeneration in the stored preferences, under
// "RandomBlock_" + its key. Replaying that many draws from the seed puts the stream back where it was,
// until the seed expires on the game clock and a new one is drawn. Main thread only.
class VuvodRandom {
public:
    class Block {
    public:
        // The persisted state of a block, stored as {"seed": n, "lastStep": n, "lastRegenerationDate": text}.
        // Every change through a setter stores the preference at once.
        class SavedData {
        public:
            std::string key;  // the bare block key; not stored
            int32_t seed = 0;
            int32_t lastStep = 0;
            std::string lastRegenerationDate;

            // The preference key: "RandomBlock_" + the block key. Setting it takes the bare block key.
            std::string Key() const { return "RandomBlock_" + key; }
            void SetKey(std::string blockKey) { key = std::move(blockKey); }
            int32_t Seed() const { return seed; }
            void SetSeed(int32_t value);
            int32_t LastStep() const { return lastStep; }
            void SetLastStep(int32_t value);
            const std::string& LastRegenerationDate() const { return lastRegenerationDate; }
            void SetLastRegenerationDate(std::string value);

            // The stored text (member order is part of the format).
            std::string ToJson() const;
            // The state of a block that was never saved: seed 0, step 0, the smallest date.
            static SavedData Defaults(std::string blockKey);
            // The stored state of a block; the defaults when none is stored, or (logged) when the stored
            // text is corrupt, so the block regenerates.
            static SavedData Load(std::string blockKey);

        private:
            void Save() const;
        };

        // The seed lasts the given span after its regeneration date.
        Block(std::string key, platform::TimeSpan timeBetweenRegeneration, bool& regenerationDateReached,
              bool checkForRegenerationEveryStep);
        // The seed lasts the function's span for the saved regeneration date.
        Block(std::string key, const std::function<platform::TimeSpan(platform::DateTime)>& onTimeBetweenRegeneration,
              bool& regenerationDateReached, bool checkForRegenerationEveryStep);
        // The seed lasts until the given date.
        Block(std::string key, platform::DateTime dateForRegeneration, bool& regenerationDateReached,
              bool checkForRegenerationEveryStep);

        const std::string& Key() const { return _key; }
        platform::TimeSpan TimeBetweenRegeneration() const { return _timeBetweenRegeneration; }
        bool CheckForRegenerationEveryStep() const { return _checkForRegenerationEveryStep; }

        // The saved state, loaded on first access.
        SavedData& Data();
        int32_t Seed() { return Data().Seed(); }
        void SetSeed(int32_t value) { Data().SetSeed(value); }
        int32_t LastStep() { return Data().LastStep(); }
        void SetLastStep(int32_t value) { Data().SetLastStep(value); }
        platform::DateTime LastRegenerationDate();
        void SetLastRegenerationDate(platform::DateTime value);
        // Time until the seed expires on the game clock; zero when expired, never regenerated, or when the
        // saved date lies in the future (the clock was moved back).
        platform::TimeSpan LeftTimeForRegeneration();

        // ---- draws: each counts one step and takes one sample ----
        // From 0 up to but not including 2147483647.
        int32_t Next();
        // From 0 up to but not including maxValue (0 for 0); a negative maxValue throws after the step
        // was counted.
        int32_t Next(int32_t maxValue);
        // From 0 up to but not including 1.
        double Value();
        // From min up to but not including max.
        int32_t Range(int32_t min, int32_t max);

        // Puts the stream back to `step` draws after its seed.
        void SetSeedStep(int32_t step);
        // Draws a new 9-digit seed when the current one has expired (the running stream goes on; the new
        // seed is used from the next Initialize or SetSeedStep).
        void CheckForRegeneration();

    private:
        void Initialize(platform::TimeSpan timeBetweenRegeneration, bool& regenerationDateReached, bool checkForRegenerationEveryStep);
        void CountStep();

        std::string _key;
        platform::TimeSpan _timeBetweenRegeneration;
        bool _checkForRegenerationEveryStep = false;
        SubtractiveGenerator _randomGenerator;
        SavedData _savedData;
        bool _initialized = false;
    };

    // The registered block with that key, or null.
    static std::shared_ptr<Block> GetBlock(const std::string& key);
    // Registers the block under its key, replacing one registered under that key.
    static void SetBlock(std::shared_ptr<Block> block);
    // Forgets every registered block (a new world).
    static void Reset();
};

}  // namespace Brackenfold
