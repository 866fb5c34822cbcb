/*
 * Passes the robber's animation requests to his clip player and sight requests to his sight; both
 * clips start with the same blend time, so either can follow the other smoothly.
 */
#include "shop/robbery/robber.h"

namespace Pellbrook::Robbery {

Playback Robber::PlayIdle() {
    return _clipPlayer->Play(_idle, BlendSeconds);
}

Playback Robber::PlayLookAround() {
    return _clipPlayer->Play(_lookAround, BlendSeconds);
}

void Robber::Stop() {
    _clipPlayer->Stop();
}

void Robber::ShowSight() {
    _sight->Show();
}

void Robber::HideSight() {
    _sight->Hide();
}

bool Robber::RaycastToSight(const Ray& ray) const {
    return _sight->Raycast(ray);
}

} // namespace Pellbrook::Robbery
