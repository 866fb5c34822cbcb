/*
 * Builds observables that touch no camera until they are subscribed to. The overload with only a
 * time looks up the brain's default style and hands over to the one with a style, which lends the
 * brain a custom blend for the life of the subscription. The switch of cameras and the wait for
 * the blend are shared by `blendAsync`.
 */
#include "core/helpers/virtual_camera_extensions.h"

#include "core/helpers/camera_brain_extensions.h"

#include <limits>

namespace Pellbrook::VirtualCameraExtensions {
namespace {

Ref<CameraBrain> brainOf(Ref<VirtualCamera> camera) {
    const Ref<CameraBrain> brain = CameraBrain::Of(camera);
    if (!brain) {
        Raise("No camera brain shows \"{}\"", camera->Name());
    }
    return brain;
}

void blendAsync(Ref<CameraBrain> brain, Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam,
                const Observer<>& observer) {
    fromCam->Object()->SetActive(false);
    toCam->Object()->SetActive(true);
    toCam->SetPriority(std::numeric_limits<int>::max());
    // The delay gives the brain a frame to begin the blend; without it, `IsBlending` could still
    // be false and end the wait too early. A brain that is gone ends the wait too.
    brain->OnUpdated().DelayFrame().Where([brain] { return !brain || !brain->IsBlending(); }).First().Attach(observer);
}

} // namespace

Observable<> BlendAsync(Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam) {
    return Observable<>([=](const Observer<>& observer) { blendAsync(brainOf(toCam), fromCam, toCam, observer); });
}

Observable<> BlendAsync(Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam, float time) {
    return Observable<>([=](const Observer<>& observer) {
        BlendAsync(fromCam, toCam, time, brainOf(toCam)->DefaultBlend().Style).Attach(observer);
    });
}

Observable<> BlendAsync(Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam, float time, BlendStyle style) {
    return Observable<>([=](const Observer<>& observer) {
        const Ref<CameraBrain> brain = brainOf(toCam);
        const CustomBlend entry{fromCam->Name(), toCam->Name(), {.Style = style, .Seconds = time}};
        // Inserted before the cameras switch, so that the brain can find it when the blend begins.
        CameraBrainExtensions::InsertCustomBlend(brain, entry);
        observer.Link.OnDispose([brain, entry] {
            if (brain) {
                CameraBrainExtensions::RemoveCustomBlend(brain, entry);
            }
        });
        blendAsync(brain, fromCam, toCam, observer);
    });
}

} // namespace Pellbrook::VirtualCameraExtensions
