#include "content/levels/changetire/wrench_at_work.h"

#include "engine/particles/particle_system.h"
#include "forecourt/changetire/nut.h"
#include "forecourt/changetire/tool.h"

namespace Pellbrook::Content {
namespace {

/// The shudder: how far the body shakes, in metres and degrees, and how fast.
constexpr float ShudderMetres = 0.002f;
constexpr float ShudderDegrees = 2.5f;
constexpr float ShudderPerSecond = 38;
/// A second, slower beat, so that the shake does not look like a plain back and forth.
constexpr float ShudderBeat = 0.37f;

} // namespace

void WrenchAtWork::OnCreate() {
    _bodyRest = _body->LocalPosition();
}

bool WrenchAtWork::isWorking() const {
    // The wrench holds the nut on its socket from the moment it lands on it until the nut stops turning.
    const Ref<ChangeTire::Nut> nut = _tool->Mover()->Target;
    return nut && !nut->Stop && nut->Object()->Parent() == _tool->Mover()->SelfTransform;
}

void WrenchAtWork::OnUpdate() {
    const bool working = isWorking();
    if (working && !_wasWorking) {
        _knock->Play();
    }
    _wasWorking = working;
    if (!working) {
        _body->SetLocalPosition(_bodyRest);
        _body->SetLocalEuler({});
        return;
    }
    _shudderTime += Time::Delta();
    const float phase = glm::two_pi<float>() * ShudderPerSecond * _shudderTime;
    const Vec3 shake{std::sin(phase), std::sin(phase * ShudderBeat + 1), 0};
    _body->SetLocalPosition(_bodyRest + shake * ShudderMetres);
    _body->SetLocalEuler({0, 0, std::sin(phase + 2) * ShudderDegrees});
    Vec3 socket = _socket->LocalEuler();
    socket.z += SocketSpin * Time::Delta();
    _socket->SetLocalEuler(socket);
}

} // namespace Pellbrook::Content
