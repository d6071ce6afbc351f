#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"

// Asks the device to invite the player back every day at fixed local times. Each
// launch replaces the whole schedule, so relaunching never piles up duplicates.
class DailyNotifierManager : public engine::Component {
    ENGINE_COMPONENT(DailyNotifierManager, engine::Component)
public:
    struct DailySchedule {
        static void Declare(engine::FieldList<DailySchedule>& f);

        int hour = 20;
        int minute = 0;
        std::string title = "돌아올 시간!";
        std::string messageKorean = "저녁 8시에 접속 보너스를 받아가요 🎮";
        std::string messageOther = "Come back at 8PM for a login bonus 🎮";
        // Names the entry; nothing reads it.
        std::string identifier = "daily_20";
    };

    static void Declare(engine::FieldList<DailyNotifierManager>& f);

    static constexpr const char* AndroidChannelId = "daily_multi_channel";

    std::vector<DailySchedule> schedules = DefaultSchedules();
    // Nothing reads it: the permission is asked for whenever it is missing.
    bool requestPermissionOnStart = true;

    void Awake() override;
    void InitAndScheduleAll();

    // The next local date and time at hour:minute:00 strictly after `now`.
    static engine::DateTime GetNextTime(const engine::DateTime& now, int hour, int minute);

private:
    static std::vector<DailySchedule> DefaultSchedules();
};
