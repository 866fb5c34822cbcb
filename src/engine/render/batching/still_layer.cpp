#include "engine/render/batching/still_layer.h"

namespace Engine {
namespace {

/// Updates for which a mesh, or the shadows on a cluster, must stay as they are before the picture takes it in: long
/// enough that what is posed every other frame stays out. What has moved since it appeared waits longer, as the crew
/// and the cars pause between moves. A mesh that changes while the picture holds it has the picture drawn anew, and
/// waits twice as long the next time, up to the longest wait.
constexpr std::uint64_t SettlingUpdates = 4;
constexpr std::uint64_t MoverSettlingUpdates = 120;
constexpr std::uint64_t LongestSettling = 960;

/// Updates for which the camera, the light and the air must stay as they are before a picture is drawn: a camera that
/// pauses for a frame or two between small moves would otherwise have one drawn only to be let go.
constexpr std::uint64_t SettingSettlingUpdates = 8;

/// Clusters are added to the picture no more often than this, and only a few at a time: each addition is drawn in a
/// pass of its own, which the copy then waits for.
constexpr std::uint64_t UpdatesBetweenAdditions = 10;
constexpr std::size_t FewestAdded = 4;

std::uint64_t settlingOf(const PlacedMesh& placed) {
    const bool hasMoved = placed.ChangedAt > placed.AppearedAt;
    return std::max(placed.UpdatesToSettle, hasMoved ? MoverSettlingUpdates : SettlingUpdates);
}

/// The first step that is not an opaque surface: the steps before it may be drawn in any order among themselves.
std::size_t firstClosedStep(const ScenePlan& plan) {
    for (std::size_t index = 0; index < plan.Steps.size(); ++index) {
        const auto* step = std::get_if<ScenePlan::SurfaceStep>(&plan.Steps[index]);
        if (step == nullptr || !step->IsOpaque) {
            return index;
        }
    }
    return plan.Steps.size();
}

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
        LetGo();
        _setting = setting;
        _settingSince = now;
        return {};
    }
    if (now - _settingSince < SettingSettlingUpdates) {
        return {};
    }
    const Survey found = survey(plan, redrawnShadows, now);
    const bool isIntact = _picture != 0 && !found.HeldHaveChanged && found.HeldSeen == _held;
    if (!isIntact) {
        _picture = found.MayJoin > 0 ? now : 0;
        _held = 0;
        if (_picture == 0) {
            return {};
        }
        return {.IsShown = true, .Drawn = takeJoining(plan, now)};
    }
    plan.TakeOut([this](std::size_t, const ClusterRef& cluster) { return isShown(cluster); });
    if (found.Newcomers >= FewestAdded && now - _grownAt >= UpdatesBetweenAdditions) {
        return {.IsShown = true, .Drawn = takeJoining(plan, now), .IsAdded = true};
    }
    return {.IsShown = true};
}

void StillLayer::LetGo() {
    _setting.reset();
    _picture = 0;
    _held = 0;
}

/// Notes where shadows change, and finds whether what the picture holds is still there as it was drawn, and what
/// could join it.
StillLayer::Survey StillLayer::survey(const ScenePlan& plan, const ShadowTiles& redrawnShadows,
                                      std::uint64_t now) const {
    Survey found;
    const std::size_t firstClosed = firstClosedStep(plan);
    const bool hasShadowChanges = !redrawnShadows.IsEmpty();
    for (std::size_t index = 0; index < plan.Steps.size(); ++index) {
        const auto* step = std::get_if<ScenePlan::SurfaceStep>(&plan.Steps[index]);
        if (step == nullptr) {
            continue;
        }
        const bool isOpen = index < firstClosed && step->IsPlain;
        for (const ClusterRef& cluster : std::span(plan.Clusters).subspan(step->FirstCluster, step->ClusterCount)) {
            PlacedMesh& placed = *cluster.Owner;
            if (hasShadowChanges && redrawnShadows.ReachesInto(placed.ClusterBounds[cluster.Cluster])) {
                placed.ShadowsChangedAt[cluster.Cluster] = now;
            }
            // A mesh whose shape changes is cut into clusters anew, which the picture does not hold: it is the mesh
            // that knows that it was held.
            const bool hasChanged = placed.StillPicture == _picture && placed.ChangedAt > placed.StillHeldSince;
            if (hasChanged) {
                if (placed.StillPictureBroken != _picture) {
                    placed.StillPictureBroken = _picture;
                    placed.UpdatesToSettle = std::min(2 * settlingOf(placed), LongestSettling);
                }
                found.HeldHaveChanged = true;
            }
            if (isHeld(cluster)) {
                ++found.HeldSeen;
                found.HeldHaveChanged = found.HeldHaveChanged || !isOpen;
            }
            if (isOpen && mayJoin(cluster, now)) {
                ++found.MayJoin;
                found.Newcomers += isShown(cluster) ? 0 : 1;
            }
        }
    }
    return found;
}

bool StillLayer::isHeld(const ClusterRef& cluster) const {
    return _picture != 0 && cluster.Owner->StillPictureOf[cluster.Cluster] == _picture;
}

/// A held cluster on which the shadows have changed since it was drawn into the picture is drawn over it instead.
bool StillLayer::isShown(const ClusterRef& cluster) const {
    return isHeld(cluster) &&
           cluster.Owner->ShadowsChangedAt[cluster.Cluster] <= cluster.Owner->StillDrawnAt[cluster.Cluster];
}

bool StillLayer::mayJoin(const ClusterRef& cluster, std::uint64_t now) const {
    const PlacedMesh& placed = *cluster.Owner;
    return now - placed.ChangedAt >= settlingOf(placed) &&
           now - placed.ShadowsChangedAt[cluster.Cluster] >= SettlingUpdates;
}

ScenePlan StillLayer::takeJoining(ScenePlan& plan, std::uint64_t now) {
    // Worked out anew: what the picture already shows may have been taken out of the plan, and its steps with it.
    const std::size_t firstClosed = firstClosedStep(plan);
    _grownAt = now;
    return plan.TakeOut([&](std::size_t step, const ClusterRef& cluster) {
        const bool joins = step < firstClosed && std::get<ScenePlan::SurfaceStep>(plan.Steps[step]).IsPlain &&
                           !isShown(cluster) && mayJoin(cluster, now);
        if (joins) {
            PlacedMesh& placed = *cluster.Owner;
            _held += isHeld(cluster) ? 0 : 1;
            if (placed.StillPicture != _picture) {
                placed.StillPicture = _picture;
                placed.StillHeldSince = now;
            }
            placed.StillPictureOf[cluster.Cluster] = _picture;
            placed.StillDrawnAt[cluster.Cluster] = now;
        }
        return joins;
    });
}

} // namespace Engine
