#pragma once

#include "shop/sorting/sorting_settings.h"

namespace Engine {
class TimelineDirector;
}

namespace Pellbrook {
class CustomerSkin;
class PlayableDirectorPlayer;
} // namespace Pellbrook

namespace Pellbrook::Sorting {

/// Hears the cut-scene's pick marker.
class CustomerPickMarkerReceiver : public Component {
public:
    /// The name of the marker on the cut-scene's time line at which the customer takes the item.
    static constexpr std::string_view CustomerPickMarker = "CustomerPickMarker";

    /// One event each time playback passes the pick marker.
    Observable<> OnNotifyAsObservable() const { return _notify; }
    /// Called with each marker that playback passes; all but the pick marker are ignored.
    void OnNotify(std::string_view marker);

private:
    void OnCreate() override;

    Subject<> _notify;
};

struct CustomerTimelineFields {
    Ref<PlayableDirectorPlayer> _timeline;
    Ref<TimelineDirector> _director;
    Ref<CustomerSkin> _skin;
    Ref<CustomerPickMarkerReceiver> _customerPickMarkerReceiver;
};

/// The customer who comes to the sorted shelf and takes an item.
class CustomerTimeline : public Authored<CustomerTimelineFields> {
public:
    /// The cut-scene's track that animates the customer's figure.
    static constexpr std::string_view CustomerAnimation = "CustomerAnimation";
    /// Where a taken item sits in the right hand.
    static constexpr Vec3 HeldPosition{0.09f, 0.05f, 0};
    static constexpr Vec3 HeldAngles{-80, 0, 0};

    /// Off, when the settings say so; else the customer's model is put in and the cut-scene bound to it.
    void Initialize(const CustomerTimelineSettings& settings);
    /// Plays the cut-scene from its start to its end; at once when it is off.
    Task<> PlayTask(CancellationToken ct);
    Observable<> OnNotifyPickAsObservable() const;
    /// Puts the object into the customer's right hand.
    void Pick(ObjectRef item);

private:
    CustomerTimelineSettings _settings;
    bool _isComplete = false;
};

} // namespace Pellbrook::Sorting
