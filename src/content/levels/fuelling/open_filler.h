#pragma once

#include "content/station/layout.h"
#include "core/game.h"
#include "engine/animation/clip.h"

namespace Engine {
class ParticleSystem;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::Content {

enum class FillerIn { CarSide, MotorcycleTank };

/// The heading, in the world, that a filler's object must have.
inline constexpr float FillerYaw = 180;

struct OpenFillerParts {
    /// The neck, whose mouth is its +Y.
    ObjectRef GasBox;
    Ref<ParticleSystem> Overflow;
};

/// Adds an open filler with its lid, to be laid over a vehicle's closed one. It is hidden until it is opened.
OpenFillerParts OpenFiller(Builder filler);

/// Models what `OpenFiller` shows. It touches no scene, and may run on a worker thread.
void ReadyOpenFiller();

/// Adds the keys that show the filler and swing its lid up, from `seconds` on, to a clip that plays above it.
void KeyFillerOpening(ClipBuilder& clip, FillerIn place, float seconds);

/// Shows it wide open at once.
void ShowFillerOpen(ObjectRef filler, FillerIn place);

/// A shot that keeps to the filler, wherever a vehicle has it: the view's target is measured from there. It is off.
Ref<VirtualCamera> FillerShot(Builder level, std::string name, ObjectRef filler, const Layout::View& view);

} // namespace Pellbrook::Content
