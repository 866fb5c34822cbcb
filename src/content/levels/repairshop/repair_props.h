#pragma once

#include "engine/mesh/mesh.h"
#include "engine/mesh/model.h"

// The workshop's own props: the battery, the jump leads and the ignition panel.
namespace Pellbrook::Content::RepairProps {

using Engine::Color;
using Engine::MeshPtr;
using Engine::Model;
using Engine::Vec3;

inline const Vec3 BatterySize{0.3f, 0.2f, 0.2f};
/// From the middle of the battery's foot: where the clamps bite.
inline const Vec3 PlusPost{0.085f, BatterySize.y + 0.035f, 0};
inline const Vec3 MinusPost{-0.085f, BatterySize.y + 0.035f, 0};

/// Standing on its foot, with its posts along x.
MeshPtr Battery();

/// A crocodile clip lying along +Z, its jaws at the origin and its cable leaving at `ClampTail`.
inline const Vec3 ClampTail{0, 0.02f, 0.2f};
MeshPtr ClampHandle(Color grip);
/// The upper jaw, hinged at its object's origin.
MeshPtr ClampJaw(Color grip);
/// The see-through clamp that marks where one goes.
MeshPtr ClampGhost();

/// The booster pack that the leads come from, standing on its foot.
MeshPtr BoosterPack();
inline const Vec3 BoosterRedTerminal{0.09f, 0.3f, 0.06f};
inline const Vec3 BoosterBlueTerminal{-0.09f, 0.3f, 0.06f};

/// The cover that keeps the paint of a wing safe under tools, lying on y = 0.
MeshPtr WingMat();

/// The ignition panel, in its XY plane and facing -Z: the dial above, the key's slot below.
inline constexpr float DialRadius = 0.1f;
inline const Vec3 DialCenter{0, 0.08f, -0.012f};
inline const Vec3 KeySlot{0, -0.115f, -0.012f};
MeshPtr IgnitionPanel();
/// The dial's face and the bands of the gauge; the second sub-mesh is the green band alone.
MeshPtr DialFace();
/// Along +Z in its XZ plane, turning about +Y.
MeshPtr Needle();
MeshPtr Key();

} // namespace Pellbrook::Content::RepairProps
