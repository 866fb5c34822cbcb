#pragma once

#include <string>

namespace Pellbrook {

/// The application's one channel of notifications, registered on first use.
class LocalNotificationManager {
public:
    LocalNotificationManager();

    /// Schedules a notification `elapsedTime` seconds from now.
    static void Set(const std::string& title, const std::string& message, int elapsedTime);
    static void RemoveAll();

private:
    std::string _channelId;
};

} // namespace Pellbrook
