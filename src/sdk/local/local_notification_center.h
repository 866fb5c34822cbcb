#pragma once

#include "engine/tasks/background_file.h"
#include "sdk/notification_center.h"

#include <memory>
#include <set>
#include <vector>

namespace Pellbrook::Sdk {

/// Keeps the schedule in notifications.json of the files directory: an array with one entry for each notification.
/// The file is written on a thread of its own, once for the latest of the changes made meanwhile: going to the
/// background schedules a week of reminders one by one, and each wrote and flushed the whole file in that frame.
class LocalNotificationCenter : public NotificationCenter {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channelIds.insert(channel.Id); }
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

    /// Returns once the file holds the schedule as it is now.
    void WaitUntilWritten() const;

private:
    void write() const;

    std::set<std::string> _channelIds;
    std::vector<Notification> _scheduled;
    /// Made for the files directory of the application that writes first, and again for another.
    mutable std::unique_ptr<Engine::BackgroundFile> _file;
};

} // namespace Pellbrook::Sdk
