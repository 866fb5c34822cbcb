/*
 * Builds the console on which the player picks a grade, standing it on the ground where its panel
 * falls at a set place in the pump view. The cabinet, with the panel's fixed parts, is a single
 * mesh; the buttons and labels are separate objects under a face node that repeats the panel's
 * height and tilt. Each button is wired to its label and grade key, then handed to the selector.
 * ReadyGradeTable goes through the same mesh functions as GradeTable, so both use the same cache
 * names.
 */
#include "content/levels/coming/grade_table.h"

#include "content/palette.h"
#include "content/station/layout.h"
#include "content/ui/ui_kit.h"
#include "engine/mesh/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "forecourt/coming/coming_game_controller.h"
#include "forecourt/coming/gas_selector.h"

#include <array>

namespace Pellbrook::Content {
namespace {

using Coming::GasButton;
using Coming::GasKind;

/// Where the middle of the panel is, from the camera: so far ahead, and so far below its line of sight.
const Vec3 PanelInView{0, -0.98f, 3.1f};
/// Leaning this far back, the buttons show their darker sides.
constexpr float PanelTilt = 56;
const Vec2 PanelSize{1.42f, 0.72f};
constexpr float PanelDepth = 0.16f;
/// It fills the width of the screen.
constexpr float Detail = 2;

// Columns stand at -0.42, 0 and 0.42, so labels 0.39 wide leave gaps of 0.03, and the outer ones
// end at 0.615, inside the panel's half width of 0.71.
constexpr float ButtonSpacing = 0.42f;
constexpr float ButtonRow = 0.08f;
constexpr float LabelRow = -0.205f;
constexpr float CapRadius = 0.16f;
constexpr float CapHeight = 0.1f;
constexpr float ButtonTravel = 0.06f;
const Vec2 LabelSize{0.39f, 0.115f};

// The panel is described upright, with its face on z = 0 and towards -Z.
const Vec3 OutOfPanel{0, 0, -1};

struct Grade {
    GasKind Kind;
    Color Paint;
    Outline Symbol;
    float Column;
};

Model panel() {
    Model model;
    const Outline rim = RoundedRectangle(PanelSize, 0.15f, 6);
    // The body starts 0.01 behind the face, which leaves the navy sheet at z = 0 clear in front of
    // it.
    model.Add(Extrusion(rim, PanelDepth, 0.03f)).At({0, 0, PanelDepth / 2 + 0.01f}).Painted(Palette::Red).Glossy();
    model.Add(Hoop(Upright(Inset(rim, 0.035f)), 0.035f)).Painted(Palette::Red).Glossy();
    model.Add(Polygon(Inset(rim, 0.04f))).Painted(Palette::Navy).Glossy(0.3f);

    Model place;
    place.Add(Cylinder(CapRadius + 0.032f, 0.05f, 0.018f))
        .Along(OutOfPanel)
        .At({0, ButtonRow, 0})
        .Painted(Palette::Chrome)
        .Glossy();
    place.Add(Plate(LabelSize, LabelSize.y / 2, 0.02f)).At({0, LabelRow, 0}).Painted(Palette::Cream).Glowing(0.4f);
    // These places have to match the x that addButton works out from Column, or caps and labels
    // miss their collars and plates.
    model.Add(place).At({-ButtonSpacing, 0, 0}).Repeated(3, {ButtonSpacing, 0, 0});
    return model;
}

/// The cabinet under a panel whose middle is `height` above the ground.
Model cabinet(float height) {
    const float top = height - 0.16f;
    Model model;
    model.Add(RoundedBox({1.2f, 0.1f, 0.62f}, 0.04f, 0.14f)).At({0, 0.05f, 0.1f}).Painted(Palette::Slate);
    model.Add(RoundedBox({1.08f, top, 0.44f}, 0.05f, 0.12f))
        .At({0, top / 2, 0.1f})
        .Painted(Palette::White)
        .Glossy(0.4f);
    // The bands are slightly larger than the body, 1.1 by 0.46 against 1.08 by 0.44, so their
    // sides stand 0.01 proud instead of sharing a plane with it.
    model.Add(RoundedBox({1.1f, top * 0.4f, 0.46f}, 0.03f, 0.13f))
        .At({0, top * 0.25f, 0.1f})
        .Painted(Palette::Teal)
        .Glossy(0.4f);
    model.Add(RoundedBox({1.11f, 0.05f, 0.47f}, 0.02f, 0.13f)).At({0, top * 0.47f, 0.1f}).Painted(Palette::Yellow);
    model.Add(Extrusion(Drop(0.1f), 0.03f, 0.01f)).At({0, top * 0.64f, -0.12f}).Painted(Palette::Amber).Glossy();
    model.Add(panel()).Turned({PanelTilt, 0, 0}).At({0, height, 0});
    return model;
}

Model cap(const Grade& grade) {
    Model model;
    model.Add(Cylinder(CapRadius, CapHeight, 0.03f))
        .Along(OutOfPanel)
        .At(OutOfPanel * (CapHeight / 2))
        .Painted(grade.Paint)
        .Glossy();
    model.Add(Extrusion(grade.Symbol, 0.016f, 0.005f)).At(OutOfPanel * CapHeight).Painted(Palette::White).Glowing(0.5f);
    return model;
}

Model contactShadow() {
    Model model;
    model.Add(ContactDecal({1.1f, 0.55f}, 0.35f)).At({0, 0.015f, 0.1f}).Painted(Palette::Shadow.WithAlpha(0.45f));
    return model;
}

MeshPtr capMesh(const Grade& grade) {
    return CachedMesh("GradeTable/" + EnumName(grade.Kind), [&] { return cap(grade).Build(Detail); });
}

/// The middle of the panel, in the world.
Vec3 panelMiddle() {
    const Layout::View& view = Layout::PumpView;
    return view.Position() + view.Rotation() * PanelInView;
}

MeshPtr cabinetMesh() {
    // The height is baked into the mesh but is not part of its name, which holds only while
    // PumpView and PanelInView stay fixed.
    return CachedMesh("GradeTable/Cabinet", [] { return cabinet(panelMiddle().y).Build(Detail); });
}

MeshPtr shadowMesh() {
    return CachedMesh("GradeTable/Shadow", [] { return contactShadow().Build(); });
}

/// The buttons, from left to right.
std::array<Grade, 3> grades() {
    const Outline drop = Shifted(Drop(0.062f), {0, -0.02f});
    const Outline star = RoundCorners(Star(0.108f, 0.054f), 0.014f, 2);
    const Outline cog = RoundCorners(Star(0.105f, 0.066f, 8), 0.016f, 2);
    return {{
        {GasKind::No87, Palette::Diesel, cog, 1},
        {GasKind::No89, Palette::Regular, drop, -1},
        {GasKind::No91, Palette::Premium, star, 0},
    }};
}

Ref<GasButton> addButton(Builder face, const Grade& grade) {
    const float x = grade.Column * ButtonSpacing;
    const Ref<Text> label = WorldCanvas(face.Child("Label").At({x, LabelRow, -0.012f}), {300, 92}, LabelSize.x * 0.9f)
                                .Says("", TextStyles::Speech.OnOneLine());

    // A button sinks by a fixed offset in its parent's space: the socket turns and shrinks that into a short push.
    const Quat turn = FromToRotation(GasButton::PressedOffset, -OutOfPanel);
    // Scaled this way, the whole offset measures ButtonTravel on the panel: an offset 0.3 long
    // would give a scale of 0.2 and a push of 0.06. The offset must not have zero length.
    const float scale = ButtonTravel / glm::length(GasButton::PressedOffset);
    const Builder socket = face.Child("Socket").At({x, ButtonRow, 0}).Scaled(scale);
    socket->SetLocalRotation(turn);

    // The button undoes its socket's scale and turn, so the cap and collider keep the panel's own
    // units and directions while the button's position is still measured in the socket's space.
    const Builder button = socket.Child(EnumName(grade.Kind)).Scaled(1 / scale);
    button->SetLocalRotation(glm::conjugate(turn));
    button.Shows(capMesh(grade));
    // As wide as the spacing, neighbouring boxes meet without overlapping. On the face each spans
    // y from -0.28 to 0.28, which takes in the label as well as the cap, so a tap on either lands
    // on the button.
    button.Add<BoxCollider>({._center = {0, -0.08f, -0.04f}, ._size = {ButtonSpacing, 0.56f, 0.08f}});
    return button.Add<GasButton>({._text = label, ._key = Coming::GradeKey(grade.Kind)});
}

} // namespace

Ref<Coming::GasSelector> GradeTable(Builder level) {
    const Vec3 middle = panelMiddle();
    const Builder table = level.Child("GradeTable").At({middle.x, 0, middle.z}).Turned({0, Layout::PumpView.Yaw, 0});
    table.Shows(cabinetMesh());
    table.Child("Shadow").Shows(shadowMesh(), Materials::ContactShadow());

    // The height and tilt repeat those that cabinet gives the panel; change one without the other
    // and the buttons leave its surface.
    const Builder face = table.Child("Face").At({0, middle.y, 0}).Turned({PanelTilt, 0, 0});
    // The order here is by grade, to match the selector's fields; Column, not the index, decides
    // where a button stands.
    const std::array<Grade, 3> buttons = grades();
    return table.Add<Coming::GasSelector>({
        ._btnNo87 = addButton(face, buttons[0]),
        ._btnNo89 = addButton(face, buttons[1]),
        ._btnNo91 = addButton(face, buttons[2]),
    });
}

void ReadyGradeTable() {
    cabinetMesh();
    shadowMesh();
    for (const Grade& grade : grades()) {
        capMesh(grade);
    }
}

} // namespace Pellbrook::Content
