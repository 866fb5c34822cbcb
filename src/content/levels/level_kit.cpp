/*
 * Creates real and virtual cameras as children of a given parent, each taking its position,
 * angles, field of view and focus distance from a view.
 */
#include "content/levels/level_kit.h"

namespace Pellbrook::Content {

Ref<Camera> LevelCamera(Builder parent, const View& view, CameraFields lens, std::string name) {
    lens._fieldOfView = view.FieldOfView;
    // A focus distance already set in `lens` wins over the view's, whereas the field of view above
    // is overwritten whatever it held.
    lens._focusDistance = lens._focusDistance.value_or(view.Distance);
    return parent.Child(std::move(name)).At(view.Position()).Turned(view.Euler()).Add<Camera>(lens);
}

Ref<VirtualCamera> LevelShot(Builder parent, std::string name, const View& view, ShotIs state) {
    const Builder place = parent.Child(std::move(name)).At(view.Position()).Turned(view.Euler());
    const auto shot = place.Add<VirtualCamera>({._fieldOfView = view.FieldOfView, ._focusDistance = view.Distance});
    shot->SetEnabled(state == ShotIs::Live);
    return shot;
}

} // namespace Pellbrook::Content
