#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::ChangeTire {
class Tool;
}

namespace Pellbrook::Content {

struct WrenchAtWorkFields {
    Ref<ChangeTire::Tool> _tool;
    /// The wrench's model, below the object that the rules move.
    ObjectRef _body;
    /// The socket, which turns about its local z.
    ObjectRef _socket;
    /// A knock at the socket's end as it lands on a nut.
    Ref<ParticleSystem> _knock;
};

/// While the wrench turns a nut, its socket spins and the wrench shudders in the hand; it knocks as it lands on the
/// nut.
class WrenchAtWork : public Authored<WrenchAtWorkFields> {
public:
    /// Degrees a second.
    static constexpr float SocketSpin = 1440;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool isWorking() const;

    Vec3 _bodyRest{};
    float _shudderTime = 0;
    bool _wasWorking = false;
};

} // namespace Pellbrook::Content
