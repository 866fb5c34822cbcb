#pragma once

#include "engine/render/batching/scene_plan.h"
#include "engine/render/batching/shadow_tiles.h"

#include <optional>

namespace Engine {

/// Under a camera at rest, what stands still (the town, the buildings, a parked car) is drawn once into a picture of
/// its own, with its depth, and every frame starts from a copy of that picture instead of drawing it again. A software
/// driver spends most of a frame on geometry, and most of what a camera at rest sees does not move.
///
/// A cluster joins the picture once its mesh and the shadows on it have stayed as they are for a few updates; as
/// opaque surfaces are depth-tested, it can be drawn into the picture at any time after the others. One on which the
/// shadows change after is drawn over its copy in every frame, and comes out at the same depth and in place of its
/// old pixels, until it is drawn into the picture again. The picture is drawn anew when anything it holds changes or
/// goes, and let go when the camera, the light or the air change.
class StillLayer {
public:
    /// All that the held clusters' pixels depend on besides their own meshes.
    struct Setting {
        Vec2i Size{0};
        Mat4 WorldToClip{1};
        Vec3 Eye{0};
        Vec3 TowardsSun{0};
        LightColors Light;
        Color Haze;
        std::optional<FogRange> Fog;
        ShadowRegion Shadows;

        static Setting Of(const RenderFrame& frame, const ShadowRegion& shadows);
        bool operator==(const Setting&) const = default;
    };

    struct Choice {
        bool IsShown = false; ///< The frame starts from a copy of the still picture.
        /// What to draw into the still picture first,
        std::optional<ScenePlan> Drawn;
        /// over what it holds already rather than on a clean background.
        bool IsAdded = false;
    };

    /// Takes the clusters that the picture shows out of `plan`. `redrawnShadows` are the tiles of the shadow map that
    /// this frame changes. Where `isUsable` is false, as when the scene is not seen sharp, the picture is let go.
    Choice Choose(ScenePlan& plan, const WorldGeometry& geometry, const ShadowTiles& redrawnShadows,
                  const Setting& setting, bool isUsable);

    /// For a frame that changes the shadows without drawing the scene.
    void LetGo();

    /// How many clusters the picture holds.
    std::size_t Held() const { return _held; }

private:
    struct Survey {
        std::size_t HeldSeen = 0;
        bool HeldHaveChanged = false;
        std::size_t MayJoin = 0;
        std::size_t Newcomers = 0; ///< Of those that may join, the ones that the picture does not show.
    };

    Survey survey(const ScenePlan& plan, const ShadowTiles& redrawnShadows, std::uint64_t now) const;
    bool isHeld(const ClusterRef& cluster) const;
    bool isShown(const ClusterRef& cluster) const;
    bool mayJoin(const ClusterRef& cluster, std::uint64_t now) const;
    /// Takes out of `plan` what joins the picture now, and notes that the picture holds it.
    ScenePlan takeJoining(ScenePlan& plan, std::uint64_t now);

    std::optional<Setting> _setting;
    std::uint64_t _settingSince = 0; ///< The update since which the setting has stayed.
    std::uint64_t _picture = 0;      ///< The update in which the picture was begun; 0 while there is none.
    std::uint64_t _grownAt = 0;      ///< The last update in which clusters were added to it.
    std::size_t _held = 0;
};

} // namespace Engine
