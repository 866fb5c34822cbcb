/*
 * Keeps reminders scheduled only while the application is paused. `Initialize` fixes the reference
 * time, subscribes to pause changes and applies the present pause state. From then on each change
 * clears what is scheduled, and a pause schedules the days that are left.
 */
#include "services/device/notification_manager.h"

#include "core/localization/localization_manager.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/preferences.h"
#include "sdk/utc_text.h"
#include "services/device/local_notification_manager.h"

namespace Pellbrook {
namespace {

constexpr int ReminderDays = 7;
constexpr const char* TitlePrefix = "🚗";
constexpr const char* MessageSuffix = "💰";

WallTime now() {
    return Application::Current().GetHost().WallClock();
}

/// A stored time that is missing or cannot be read is replaced by the present.
WallTime readOrCreateReferenceTime() {
    if (const auto stored = Sdk::ParseUtcText(Preferences::Get(NotificationManager::InstallTimeKey).value_or(""))) {
        return *stored;
    }
    const WallTime present = std::chrono::floor<std::chrono::seconds>(now());
    Preferences::Set(NotificationManager::InstallTimeKey, Sdk::ToUtcText(present));
    return present;
}

} // namespace

void NotificationManager::Initialize() {
    NotificationManager& manager = Service<NotificationManager>();
    // `std::exchange` sets the flag and yields its old value, so a second call returns before it
    // can subscribe again.
    if (std::exchange(manager._initialized, true)) {
        return;
    }
    manager._referenceTime = readOrCreateReferenceTime();
    Frame::OnPauseChanged().Subscribe(&manager, [&manager](bool isPaused) { manager.onPauseChanged(isPaused); });
    // The last run may have ended in the background, with its reminders scheduled.
    manager.onPauseChanged(Application::Current().IsPaused());
}

void NotificationManager::Set(const std::string& title, const std::string& message, int elapsedTime) {
    LocalNotificationManager::Set(title, message, elapsedTime);
}

void NotificationManager::onPauseChanged(bool isPaused) const {
    // Clearing comes first in both cases: a resumed game needs no reminders, and a new pause must
    // not add a second set to the first.
    LocalNotificationManager::RemoveAll();
    if (!isPaused) {
        return;
    }
    // For a pause 2.5 days after the reference time, days 1 and 2 are negative and skipped, day 3
    // fires in 43200 seconds, and days 4 to 7 follow at steps of 86400.
    for (int day = 1; day <= ReminderDays; ++day) {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(_referenceTime + std::chrono::days(day) - now());
        // A reference time far in the future can give more seconds than an `int` holds; such a day
        // is skipped, not cast to a wrong delay.
        if (seconds.count() >= 0 && std::in_range<int>(seconds.count())) {
            Set(TitlePrefix + Localize("NOTIFICATION_TITLE"), Localize("NOTIFICATION_MESSAGE") + MessageSuffix,
                static_cast<int>(seconds.count()));
        }
    }
}

} // namespace Pellbrook
