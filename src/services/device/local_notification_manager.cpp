/*
 * Passes notifications to the SDK's notification center on the one channel that the constructor
 * registers. Scheduling takes the channel's id from the service instance, so the channel is
 * registered before a notification names it.
 */
#include "services/device/local_notification_manager.h"

#include "core/game.h"
#include "sdk/notification_center.h"
#include "sdk/providers.h"
#include "services/device/app_info.h"

namespace Pellbrook {
namespace {

Sdk::NotificationCenter& center() {
    return *Sdk::Providers::Current().Notifications;
}

} // namespace

LocalNotificationManager::LocalNotificationManager() {
    const AppSettings app = AppInfo::Current();
    _channelId = app.identifier;
    center().RegisterChannel({
        .Id = _channelId,
        .Name = app.productName,
        .Description = app.productName,
        .Importance = Sdk::Importance::High,
        .ShowsBadge = true,
        .Vibrates = true,
    });
}

// The delay is added to the host's wall clock: an `elapsedTime` of 86400 fires one day from now.
void LocalNotificationManager::Set(const std::string& title, const std::string& message, int elapsedTime) {
    center().Schedule({
        .ChannelId = Service<LocalNotificationManager>()._channelId,
        .Title = title,
        .Text = message,
        .SmallIcon = "icon_notification_small",
        .LargeIcon = "icon_notification_large",
        .FireTime = Application::Current().GetHost().WallClock() + std::chrono::seconds(elapsedTime),
    });
}

// Goes straight to the center and not through the service instance, so this call alone registers
// no channel.
void LocalNotificationManager::RemoveAll() {
    center().CancelAll();
}

} // namespace Pellbrook
