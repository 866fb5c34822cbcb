#include "content/clips/staff_clips.h"
#include "content/models/people/people.h"
#include "content/palette.h"
#include "content/station/layout.h"
#include "content/station/station_pieces.h"
#include "day/decorations/mascot_controller.h"
#include "day/decorations/staff_controller.h"
#include "engine/mesh/kit.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Pellbrook::Content::Station {
namespace {

using Day::StaffAnimation;

/// A little larger than life, to be legible from the home view.
constexpr float StaffScale = 1.15f;
constexpr float MascotScale = 1.3f;
constexpr float Kerbside = 0.13f;
/// Degrees: the yaw along which the shadows of the home view fall over the ground.
constexpr float HomeShadowYaw = Layout::SunYaw + 35;

struct Post {
    Vec3 Position;
    float Yaw;
    StaffAnimation Animation;
};

/// In level order. All are clear of the ways, of the levels' areas and of the plots, whatever has been built. The first
/// stands off the till's line of sight over the parked car, where their cap would top its roof like a beacon.
const Post Posts[] = {
    {{5.6f, Kerbside, -3.0f}, 70, StaffAnimation::Waving},    {{-13.1f, 0, -9.4f}, 60, StaffAnimation::ShowRight},
    {{-1.6f, 0, 6.9f}, 80, StaffAnimation::PointLeft},        {{-12.9f, 0, -1.2f}, 65, StaffAnimation::Cheer},
    {{-13, 0, -15.2f}, 70, StaffAnimation::Thankful},         {{5.4f, Kerbside, -10.6f}, 50, StaffAnimation::HipHop},
    {{5.4f, Kerbside, 6.2f}, 70, StaffAnimation::RumbaDance}, {{14.2f, Kerbside, 2.2f}, 75, StaffAnimation::WaveSlow},
    {{-13.2f, 0, -5.6f}, 60, StaffAnimation::ArmsHipHop},     {{-10, Kerbside, 3.6f}, 80, StaffAnimation::BlowKiss},
    {{-3.6f, 0, -8.6f}, 70, StaffAnimation::ShuffleDance},
};

const Post MascotPost{{3.4f, 0, 4}, 72, {}};
/// Of the soft shapes under the staff, a few pixels wide at home.
constexpr float HomeShadowDetail = 0.5f;

/// Figures that dance on the spot would make the shadow map redraw their tiles, and every static caster in them,
/// each frame. At home's distance a soft shape where the sun throws their shadow grounds them as well.
Ref<ClipPlayer> castingNoShadow(Ref<ClipPlayer> body, int index) {
    for (const Ref<MeshRenderer>& part : body->Object()->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        part->SetCastsShadow(false);
    }
    body->SetPoseStride(HomeFigurePoseStride, index % HomeFigurePoseStride);
    body->PoseOnlyInView(HomeFigureReach);
    return body;
}

/// A soft streak along the home sun's rays from the feet, about as long as the figure is tall.
void addSunShadow(Builder figure, float figureYaw) {
    static constexpr Vec2 Size{0.28f, 1.1f};
    static constexpr float Fade = 0.3f;
    static constexpr float Opacity = 0.5f;
    constexpr float Lift = 0.011f;
    const MeshPtr mesh = CachedMesh("Station/StaffSunShadow", [] {
        Model model;
        model.Add(ContactDecal(Size, Fade)).At({0, 0, Size.y / 2}).Painted(Palette::Shadow.WithAlpha(Opacity));
        return model.Build(HomeShadowDetail);
    });
    figure.Child("SunShadow")
        .At(Axis::Up * Lift)
        .Turned({0, HomeShadowYaw - figureYaw, 0})
        .Shows(mesh, Materials::ContactShadow());
}

Builder addFigure(Builder root, std::string name, const Post& post, float scale) {
    const Builder figure = root.Child(std::move(name)).At(post.Position).Turned({0, post.Yaw, 0}).Scaled(scale);
    People::AddFootShadow(figure, HomeShadowDetail);
    return figure.Inactive();
}

} // namespace

std::vector<Ref<Day::StaffController>> BuildStaff(Builder root) {
    const auto staffData = std::make_shared<const StaffData>(Clips::StaffClips());
    std::vector<Ref<Day::StaffController>> staff;
    for (const Post& post : Posts) {
        const int index = static_cast<int>(staff.size());
        const Builder figure = addFigure(root, fmt::format("Staff{:02}", index + 1), post, StaffScale);
        addSunShadow(figure, post.Yaw);
        staff.push_back(figure.Add<Day::StaffController>({
            ._animationClip = post.Animation,
            ._clipPlayer = castingNoShadow(
                People::AddPerson(figure.Child("Body"), People::Cast::EliteStaff(index), People::DetailLevel::Wide),
                index),
            ._staffData = staffData,
        }));
    }
    return staff;
}

void ReadyCrew() {
    for (int index = 0; index < std::ssize(Posts); ++index) {
        People::ReadyPerson(People::Cast::EliteStaff(index), People::DetailLevel::Wide);
    }
    People::ReadyMascot(People::DetailLevel::Wide);
}

Ref<Day::MascotController> BuildMascot(Builder root) {
    const Builder figure = addFigure(root, "Mascot", MascotPost, MascotScale);
    const Ref<ClipPlayer> body = People::AddMascot(figure.Child("Body"), People::DetailLevel::Wide);
    // On the frames between those of the first of the crew, who stands beside it.
    body->SetPoseStride(HomeFigurePoseStride, 1);
    body->PoseOnlyInView(HomeFigureReach);
    return figure.Add<Day::MascotController>({._clip = Clips::MascotDance(), ._clipPlayer = body});
}

} // namespace Pellbrook::Content::Station
