#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/services/RewardStep.h"

namespace engine {
class Text;
}

// The daily chain of free gem rewards. Step 0 unlocks a wait after the chain starts for
// the local day, each later step its own wait after the previous claim; only the current
// step can be claimed. The state lives in three preference keys, so it survives restarts
// within the day, and a new local date starts the chain again.
class SequentialFreeRewards : public engine::Component {
    ENGINE_COMPONENT(SequentialFreeRewards, engine::Component)
public:
    static void Declare(engine::FieldList<SequentialFreeRewards>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // Starts today's chain again as on a new day.
    void ForceResetToday();

    // In chain order.
    std::vector<RewardStep> steps;
    // Minutes before each step unlocks; repaired to one entry per step at creation.
    std::vector<int> waitMinutesPerStep{10, 20};
    // Seconds of real time between two refresh passes; at least 0.05 is used.
    float uiRefreshInterval = 0.25f;

private:
    static constexpr const char* KEY_DAY = "FsssR_Day_yyyyMMdd";
    static constexpr const char* KEY_INDEX = "FsssR_CurrentIndex";
    static constexpr const char* KEY_UNLOCK_UTC_TICKS = "FsssR_UnlockUtcTicks";

    void SafeClampConfig();
    void HookButtons();
    void LoadOrResetIfNewDay();
    void ResetForToday(const std::string& today);
    void EnsureUnlockTimeValid();
    int GetWaitMinutes(int index) const;
    void SaveState();
    bool IsCurrentStepReadyToClaim() const;
    void RefreshUI();
    // "mm:ss" of a span in ticks, rounded up to the whole second; whole hours are dropped.
    static void FormatTime(std::int64_t ticks, char (&out)[16]);
    void OnClickClaim(int index);
    engine::Routine UiLoop();

    std::int64_t NowTicks() const;
    int StepCount() const { return static_cast<int>(steps.size()); }

    // Gems of each step, by step index.
    std::vector<int> Rewards;
    // Labels that show each step's amount, by step index.
    std::vector<engine::Ref<engine::Text>> RewardTexts;

    int _currentIndex = 0;
    // UTC ticks; none means already passed.
    std::optional<std::int64_t> _unlockUtc;
    engine::RoutineHandle _loop;
};
