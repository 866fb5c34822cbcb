#pragma once

#include "engine/reactive/subject.h"

namespace Pellbrook::Sdk {

/// A social network's SDK.
class Social {
public:
    virtual ~Social() = default;

    /// False when one of the SDK's own screens hides the game, true when the game is shown again.
    Engine::Subject<bool> GameVisibilityChanged;

    /// Ends when the attempt is over, whether or not it has succeeded.
    virtual Engine::Task<> StartAsync() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Pellbrook::Sdk
