#pragma once

#include "content/levels/level_kit.h"
#include "content/ui/ui_kit.h"
#include "engine/particles/particle_system.h"

// The set of the prepaid and the change level.

namespace Pellbrook::Content {

namespace TillColors {
inline constexpr Color Screen = Color::Hex(0x27305A);
inline constexpr Color ScreenAtSuccess = Color::Hex(0x1E9A48);
} // namespace TillColors

namespace TillPlaces {
/// From the middle of the screen, for the hint and for an emote beside the customer's head.
inline constexpr float Caption = -865;
inline const Vec3 EmoteAtTill{340, 620, 0};
inline const Vec3 EmoteAtCustomer{320, 400, 0};
} // namespace TillPlaces

/// The till on its counter beside the parked car, with the level's cameras. Its objects face the player with +Z.
struct TillStand {
    Builder Root;
    /// It has no mesh yet.
    Builder Drawer;
    /// At the middle of the tray's floor.
    Builder Tray;
    /// A bright rim for the tray; switched off.
    Builder TrayGlow;
    Builder CashRegister;
    Ref<Image> Screen;
    Ref<Text> Title;
    Ref<Text> Amount;
    Ref<ParticleSystem> Twinkle;

    Ref<Camera> MainCamera;
    /// Live at first.
    Ref<VirtualCamera> CustomerShot;
    Ref<VirtualCamera> TillShot;
};

TillStand AddTillStand(Builder level);
/// Models what `AddTillStand` shows. It touches no scene, and may run on a worker thread.
void ReadyTillStand();

/// The answer to money that has landed at a point of the world: it twinkles there, and the register hops.
void RingUp(Ref<ParticleSystem> twinkle, ObjectRef cashRegister, Vec3 point);

} // namespace Pellbrook::Content
