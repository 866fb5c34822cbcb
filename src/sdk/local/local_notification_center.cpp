/*
 * Keeps the scheduled notifications in memory and rewrites the complete list as JSON after each
 * change. The text goes to a background file, so only `WaitUntilWritten` waits for the disk. A
 * channel must be registered before a notification names it.
 */
#include "sdk/local/local_notification_center.h"

#include "engine/base/error.h"
#include "engine/runtime/application.h"
#include "sdk/utc_text.h"

#include <nlohmann/json.hpp>

namespace Pellbrook::Sdk {

void LocalNotificationCenter::Schedule(const Notification& notification) {
    // Checked before the list or the file is touched.
    if (!_channelIds.contains(notification.ChannelId)) {
        Engine::Raise("A notification's channel has not been registered");
    }
    _scheduled.push_back(notification);
    write();
}

void LocalNotificationCenter::CancelAll() {
    _scheduled.clear();
    // Writes an empty array, so that cancelled entries do not stay in the file.
    write();
}

void LocalNotificationCenter::write() const {
    auto schedule = nlohmann::ordered_json::array();
    for (const Notification& notification : _scheduled) {
        schedule.push_back({{"fireTime", ToUtcText(notification.FireTime)},
                            {"title", notification.Title},
                            {"text", notification.Text},
                            {"channel", notification.ChannelId},
                            {"smallIcon", notification.SmallIcon},
                            {"largeIcon", notification.LargeIcon}});
    }
    const std::filesystem::path file = Engine::Application::Current().Settings().FilesDirectory / "notifications.json";
    // The directory is looked up at each write; the same path keeps its writer.
    if (!_file || _file->Path() != file) {
        _file = std::make_unique<Engine::BackgroundFile>(file);
    }
    _file->Write(schedule.dump(2) + '\n');
}

void LocalNotificationCenter::WaitUntilWritten() const {
    // Without a first write there is nothing to wait for.
    if (_file) {
        _file->WaitUntilWritten();
    }
}

} // namespace Pellbrook::Sdk
