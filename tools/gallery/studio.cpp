/*
 * Holds one scene at a time, steps the headless host frame by frame, and turns what it draws into
 * pictures and PNG sheets. NewScene has to come first, since AddFloor builds on the root it makes.
 * Run lets time pass, and Shoot steps one frame more, so taking a picture also moves the scene on.
 */
#include "gallery/studio.h"

#include "engine/mesh/kit.h"
#include "engine/render/render_frame.h"
#include "engine/runtime/screen.h"

namespace Pellbrook::Gallery {

// The application is given the path of _files, so _files has to be declared before it in the
// class.
Studio::Studio(HeadlessHost& host, std::filesystem::path outputDirectory)
    : _host(host),
      _outputDirectory(std::move(outputDirectory)),
      _application(host, {.FilesDirectory = _files.Path(), .ContentDirectory = ProgramDirectory() / "data"}) {}

Builder Studio::NewScene() {
    if (_root) {
        _root->Destroy();
        // Gives the old scene a frame to go before the new root is made.
        _host.Step();
    }
    _root = SceneObject::Create("Studio");
    return _root;
}

void Studio::AddFloor(Color color) {
    constexpr float Width = 400;
    Model floor;
    floor.Add(Quad(Vec2(Width))).Turned({90, 0, 0}).Painted(color).Matt().Shaded(0);
    Builder(_root).Child("Floor").Shows(Share(floor.Build())).CastsNoShadow();
}

void Studio::Run(float seconds) {
    // Rounds to whole frames: at 60 frames a second, 0.66 seconds is 39.6 and runs 40.
    for (long frames = std::lround(seconds / _host.FrameSeconds()); frames > 0; --frames) {
        _host.Step();
    }
}

Bitmap Studio::Shoot(Vec2i size) {
    // Set before the step, so that the frame is already laid out for this size.
    Screen::SetWindowSize(size);
    _host.Step();
    // Scales the picture to the screen's width and keeps its shape: with a width of 1080, 540 by
    // 960 becomes 1080 by 1920.
    const Vec2 screenSize = Vec2(size) * (Screen::Width / static_cast<float>(size.x));
    _lastStats = _host.Draw(RenderFrame::Capture(size, screenSize));
    return _host.Picture();
}

Bitmap Studio::Shoot(const Orbit& orbit, Vec2i size) {
    const Vec3 angles{orbit.Pitch, orbit.Yaw, 0};
    const Builder camera = Builder(SceneObject::Create("StudioCamera"))
                               .At(orbit.Target - FromEuler(angles) * Axis::Forward * orbit.Distance)
                               .Turned(angles)
                               .With<Camera>({._fieldOfView = orbit.FieldOfView,
                                              ._focusDistance = orbit.Distance,
                                              ._fog = orbit.Fog,
                                              ._haze = orbit.Haze});
    Bitmap picture = Shoot(size);
    // The camera is not under the scene root, so NewScene would not remove it.
    camera->SetActive(false);
    camera->Destroy();
    return picture;
}

void Studio::Save(const std::string& name, const Bitmap& picture) const {
    const std::filesystem::path path = _outputDirectory / (name + ".png");
    picture.SavePng(path);
    // The figures are those of the last shot taken, not of the whole sheet.
    fmt::print("{}: {} draw calls, {} triangles\n", path.string(), _lastStats.DrawCalls, _lastStats.Triangles);
}

Bitmap Studio::Tile(const std::vector<Bitmap>& pictures, int columns) {
    Vec2i cell;
    for (const Bitmap& picture : pictures) {
        cell = glm::max(cell, picture.Size());
    }
    const int count = static_cast<int>(pictures.size());
    // Rounds up, so 8 pictures in 3 columns take 3 rows. There must be at least one column.
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(cell * Vec2i(columns, rows), Colors::White);
    for (int index = 0; index < count; ++index) {
        // Rows fill from the highest y downwards, and a picture smaller than the cell leaves white
        // around it.
        sheet.Paste(pictures[index], cell * Vec2i(index % columns, rows - 1 - index / columns));
    }
    return sheet;
}

} // namespace Pellbrook::Gallery
