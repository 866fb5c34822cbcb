/*
 * Describes local notifications and the interface that schedules them. Channels come first: a
 * notification refers to its channel by id, and is accepted only once that channel is registered.
 */
#pragma once

#include "engine/runtime/host.h"

namespace Pellbrook::Sdk {

enum class Importance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    // The type needs its `Sdk::` prefix because the member of the same name hides it inside this
    // struct.
    Sdk::Importance Importance = Sdk::Importance::Default;
    bool BypassesDoNotDisturb = false;
    bool ShowsBadge = false;
    bool UsesLights = false;
    bool Vibrates = false;
    int LockScreenVisibility = 0;
};

struct Notification {
    // Must equal the `Id` of a registered channel.
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    Engine::WallTime FireTime;
};

/// The operating system's local notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Its channel must have been registered.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Pellbrook::Sdk
