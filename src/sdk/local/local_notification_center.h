#pragma once

#include "sdk/notification_center.h"

#include <set>
#include <vector>

namespace Pellbrook::Sdk {

/// Keeps the schedule in notifications.json of the files directory: an array with one entry for each notification.
class LocalNotificationCenter : public NotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channelIds.insert(channel.Id); }
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    void write() const;

    std::set<std::string> _channelIds;
    std::vector<Notification> _scheduled;
};

} // namespace Pellbrook::Sdk
