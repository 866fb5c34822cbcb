#pragma once

#include "core/game.h"

namespace Pellbrook {

/// While the application is in the background, keeps a reminder scheduled for each day left of its first week.
class NotificationManager : public Owner {
public:
    /// The preference that holds the time from which the week is counted.
    static constexpr const char* InstallTimeKey = "corvane_install_time";

    /// Only the first call of a run counts.
    static void Initialize();

    /// Schedules one notification `elapsedTime` seconds from now.
    static void Set(const std::string& title, const std::string& message, int elapsedTime);

private:
    void onPauseChanged(bool isPaused) const;

    bool _initialized = false;
    WallTime _referenceTime;
};

} // namespace Pellbrook
