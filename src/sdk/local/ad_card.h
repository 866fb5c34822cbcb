#pragma once

#include "engine/reactive/subject.h"
#include "sdk/local/system_dialog.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pellbrook::Sdk {

struct AdCardFields {
    Engine::Ref<Engine::Button> _closeButton;
    Engine::ObjectRef _countdown; ///< Shown until the ad has been watched.
    Engine::Ref<Engine::Text> _secondsText;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Button> _collectButton; ///< Shown afterwards.
};

/// The full-screen card that stands in for a video ad. It counts down in real time, and can be closed at any moment.
class AdCard : public Engine::Authored<AdCardFields, SystemDialog> {
public:
    static constexpr const char* TemplateKey = "Sdk/AdCard";
    static constexpr float WatchSeconds = 3;

    /// The countdown has ended with the card still open.
    Engine::Subject<> Watched;
    Engine::Subject<> Closed;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void refresh();
    void close();

    float _secondsLeft = WatchSeconds;
};

} // namespace Pellbrook::Sdk
