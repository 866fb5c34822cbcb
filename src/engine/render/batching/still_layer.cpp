#include "engine/render/batching/still_layer.h"

namespace Engine {
namespace {

/// Updates for which a mesh must stay as it is before the picture takes it in: long enough that what is posed every
/// other frame, or nudged now and then, stays out.
constexpr std::uint64_t SettlingUpdates = 30;

/// The picture is drawn again to take in what has come to rest no more often than this,
constexpr std::uint64_t UpdatesBetweenGrowths = 30;
/// and only for at least this many clusters, or an eighth of what it holds.
constexpr std::size_t FewestNewcomers = 8;
constexpr std::size_t NewcomersShareOfHeld = 8;

} // namespace

StillLayer::Setting StillLayer::Setting::Of(const RenderFrame& frame, const ShadowRegion& shadows) {
    return {.Size = frame.Size,
            .WorldToClip = frame.View.WorldToClip(),
            .Eye = frame.View.Position,
            .TowardsSun = frame.TowardsSun,
            .Light = frame.Light,
            .Haze = frame.Haze,
            .Fog = frame.Fog,
            .Shadows = shadows};
}

StillLayer::Choice StillLayer::Choose(ScenePlan& plan, const WorldGeometry& geometry, const ShadowTiles& redrawnShadows,
                                      const Setting& setting, bool isUsable) {
    const std::uint64_t now = geometry.Updates();
    if (!isUsable || setting != _setting) {
        _setting = setting;
        _settingSince = now;
        _drawnAt = 0;
        _held = 0;
        return {};
    }
    const Survey found = survey(plan, redrawnShadows, now);
    const bool isIntact = _drawnAt != 0 && !found.HeldHaveChanged && found.HeldSeen == _held;
    const bool isWorthGrowing = found.Newcomers >= std::max(FewestNewcomers, _held / NewcomersShareOfHeld) &&
                                now - _drawnAt >= UpdatesBetweenGrowths;
    if (isIntact && !isWorthGrowing) {
        plan.TakeOut([this](std::size_t, const ClusterRef& cluster) { return isShownHeld(cluster); });
        return {.IsShown = true};
    }
    _held = 0;
    if (found.MayJoin == 0) {
        _drawnAt = 0;
        return {};
    }
    _drawnAt = now;
    Choice choice{.IsShown = true};
    choice.Redraw = plan.TakeOut([&](std::size_t step, const ClusterRef& cluster) {
        const bool joins = step < found.FirstClosedStep && std::get<ScenePlan::SurfaceStep>(plan.Steps[step]).IsPlain &&
                           mayJoin(cluster, now);
        if (joins) {
            cluster.Owner->HeldByStillPicture[cluster.Cluster] = _drawnAt;
            ++_held;
        }
        return joins;
    });
    return choice;
}

/// Notes where shadows change, and finds whether what the picture holds is still there as it was drawn, and what
/// could join it.
StillLayer::Survey StillLayer::survey(const ScenePlan& plan, const ShadowTiles& redrawnShadows,
                                      std::uint64_t now) const {
    Survey found{.FirstClosedStep = plan.Steps.size()};
    const bool hasShadowChanges = !redrawnShadows.IsEmpty();
    for (std::size_t index = 0; index < plan.Steps.size(); ++index) {
        const auto* step = std::get_if<ScenePlan::SurfaceStep>(&plan.Steps[index]);
        if (found.FirstClosedStep == plan.Steps.size() && (step == nullptr || !step->IsOpaque)) {
            found.FirstClosedStep = index;
        }
        if (step == nullptr) {
            continue;
        }
        const bool isOpen = index < found.FirstClosedStep && step->IsPlain;
        for (const ClusterRef& cluster : std::span(plan.Clusters).subspan(step->FirstCluster, step->ClusterCount)) {
            PlacedMesh& placed = *cluster.Owner;
            const Bounds& bounds = placed.ClusterBounds[cluster.Cluster];
            if (hasShadowChanges && redrawnShadows.ReachesInto(bounds)) {
                placed.ShadowsChangedAt[cluster.Cluster] = now;
            }
            const bool isHeldHere = isHeld(cluster);
            if (isHeldHere) {
                ++found.HeldSeen;
                found.HeldHaveChanged = found.HeldHaveChanged || !isOpen || placed.ChangedAt > _drawnAt;
            }
            if (isOpen && mayJoin(cluster, now)) {
                ++found.MayJoin;
                found.Newcomers += isShownHeld(cluster) ? 0 : 1;
            }
        }
    }
    return found;
}

bool StillLayer::isHeld(const ClusterRef& cluster) const {
    return _drawnAt != 0 && cluster.Owner->HeldByStillPicture[cluster.Cluster] == _drawnAt;
}

/// A held cluster on which shadows have changed since is drawn over its picture in every frame after: drawn alike, it
/// comes out at the same depth and takes the place of its old pixels.
bool StillLayer::isShownHeld(const ClusterRef& cluster) const {
    return isHeld(cluster) && cluster.Owner->ShadowsChangedAt[cluster.Cluster] <= _drawnAt;
}

bool StillLayer::mayJoin(const ClusterRef& cluster, std::uint64_t now) const {
    const PlacedMesh& placed = *cluster.Owner;
    return now - placed.ChangedAt >= SettlingUpdates &&
           now - placed.ShadowsChangedAt[cluster.Cluster] >= SettlingUpdates;
}

void StillLayer::LetGo() {
    _setting.reset();
    _drawnAt = 0;
    _held = 0;
}

} // namespace Engine
