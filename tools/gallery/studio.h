#pragma once

#include "engine/base/temporary_directory.h"
#include "engine/host/headless_host.h"
#include "engine/render/camera.h"
#include "engine/scene/builder.h"

namespace Pellbrook::Gallery {

using namespace Engine;

/// A camera that looks at a point. At yaw 0 it looks along +Z; a positive pitch looks down. Angles are degrees.
struct Orbit {
    Vec3 Target;
    float Pitch = 20;
    float Yaw = 0;
    float Distance = 10;
    float FieldOfView = 30;
    std::optional<FogRange> Fog;
    std::optional<Color> Haze;
};

/// Where a sheet builds its scenes and takes its pictures: a running application with the real renderer.
/// Unless the sheet adds a `DirectionalLight`, the sun is over each camera's left shoulder.
class Studio {
public:
    static inline const Vec2i Portrait{720, 1280};

    Studio(HeadlessHost& host, std::filesystem::path outputDirectory);

    /// Removes what was built so far, and gives the root for the next scene.
    Builder NewScene();

    /// A plain floor at y = 0, to catch shadows.
    void AddFloor(Color color = Color::Hex(0xF3E3C8));

    /// Lets frames pass, for clips, tweens and particles.
    void Run(float seconds);

    /// Runs one frame and draws it through the scene's own camera. A portrait size also becomes the window's.
    Bitmap Shoot(Vec2i size = Portrait);
    Bitmap Shoot(const Orbit& orbit, Vec2i size = Portrait);

    /// Writes `name`.png, and prints its path with what the last picture cost.
    void Save(const std::string& name, const Bitmap& picture) const;

    /// Lays pictures out from the top left, in cells as large as the largest.
    static Bitmap Tile(const std::vector<Bitmap>& pictures, int columns);

private:
    HeadlessHost& _host;
    std::filesystem::path _outputDirectory;
    TemporaryDirectory _files;
    Application _application;
    ObjectRef _root;
    RenderStats _lastStats;
};

} // namespace Pellbrook::Gallery
