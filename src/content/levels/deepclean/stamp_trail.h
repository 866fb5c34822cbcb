#pragma once

#include "core/game.h"
#include "engine/mesh/mesh.h"
#include "engine/render/material.h"

#include <unordered_set>

namespace Pellbrook::Content {

struct StampTrailFields {
    float _radius = 0.03f;
    MaterialPtr _mask;
};

/// Draws the stamps of a cleaning trail as masks, many to a mesh: a minute of scrubbing leaves thousands of them.
///
/// The stamps themselves are plain objects below it, each with a `StampMark` that hands in its place.
class StampTrail : public Authored<StampTrailFields> {
public:
    /// Stamps to a mesh: one mesh changes at a time, and only a few are drawn.
    static constexpr int StampsPerPiece = 96;

    /// A disc in the XY plane of that pose.
    void Add(Vec3 position, Quat rotation);

    /// The stamps that have been drawn. One that would wipe nothing more is left out.
    int StampCount() const { return _count; }

private:
    void OnLateUpdate() override;
    /// Marks the cells that a stamp there covers; false when all were covered already.
    bool coverCells(Vec2 centre);

    std::unordered_set<std::int64_t> _covered;
    ObjectRef _piece;
    Mesh _building;
    int _count = 0;
    bool _isChanged = false;
};

struct StampMarkFields {
    Ref<StampTrail> _trail;
};

/// One stamp of a trail: when it is shown, the trail draws it where it stands.
class StampMark : public Authored<StampMarkFields> {
    void OnEnable() override;

    bool _isDrawn = false;
};

} // namespace Pellbrook::Content
