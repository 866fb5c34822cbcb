#pragma once

#include "engine/mesh/mesh.h"

// The deep clean's tools and the dirt that they take away.
namespace Pellbrook::Content::DeepCleanProps {

using Engine::MeshPtr;
using Engine::Vec2;
using Engine::Vec3;

/// A folded cloth, held flat in its XY plane and facing -Z.
MeshPtr Cloth();
/// A vacuum's mouth, lying on y = 0 with its hose rising.
MeshPtr VacuumNozzle();

/// A grimy band over a length of a steering wheel's rim, centred on `degrees` round its axis (+Z), in the wheel's
/// space.
MeshPtr RimGrime(float degrees, float spanDegrees);
/// A smear over the wheel's hub.
MeshPtr HubGrime();
/// A stain lying on y = 0, about `size` across.
MeshPtr Stain(Vec2 size, int shape);
/// The stitched bolsters and pleats over a seat cushion `cushion` wide (x) and deep (z), its seams on y = 0
/// and its bolsters low enough that the vacuum's mouth passes over them.
MeshPtr SeatTrim(Vec2 cushion);
/// The console between the front seats, standing on the floor and running along z.
MeshPtr Console();
/// A ribbed rubber mat, lying on y = 0.
MeshPtr FloorMat();
/// A crumb lying on y = 0.
MeshPtr Crumb(int kind);

} // namespace Pellbrook::Content::DeepCleanProps
