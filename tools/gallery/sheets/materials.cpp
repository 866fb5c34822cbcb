/*
 * Draws a sheet of sample surfaces: six balls with different finishes and materials, a crate half
 * cleaned of mud, and a row of posts running away from them. The helpers hang each object on the
 * scene root as a child with a mesh of its finish. The scene is built once, and between the four
 * shots only the sun turns, so the pictures differ by their light alone.
 */
#include "engine/mesh/kit.h"
#include "engine/render/directional_light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

constexpr Color Blue = Color::Hex(0x3A9BF0);
constexpr Color Red = Color::Hex(0xF0483E);
constexpr Color Green = Color::Hex(0x4CC759);
constexpr Color Cream = Color::Hex(0xFFF5E2);
constexpr Color Glass = Color::Hex(0xA8D8FF, 0.4f);
constexpr Color Mud = Color::Hex(0x7A5230, 0.9f);
constexpr Color Shade = Color::Hex(0x1C2148, 0.4f);

MeshPtr meshOf(Shape shape, const Finish& finish) {
    Model model;
    model.Add(std::move(shape)).Painted(finish);
    return Share(model.Build());
}

// Lifts the ball by its radius so that it touches the given point, and lays the contact decal on
// the point itself.
void addBall(Builder root, Vec3 ground, const Finish& finish, MaterialPtr material = {}) {
    constexpr float Radius = 0.4f;
    root.Child("Ball").At(ground + Axis::Up * Radius).Shows(meshOf(Sphere(Radius), finish), std::move(material));
    root.Child("Contact").At(ground).Shows(meshOf(ContactDecal(Vec2(0.2f), 0.35f), {Shade}),
                                           Materials::ContactShadow());
}

void addHalfWipedCrate(Builder crate) {
    crate.Shows(meshOf(RoundedBox({2, 1.4f, 1}, 0.12f), {.Tint = Red, .Gloss = 0.85f}));
    // The box is 1 deep, so its front face lies at z = -0.5, and the mud and the stamps share that
    // plane.
    const Builder front = crate.Child("Dirt").At({0, 0, -0.5f});
    front.Shows(meshOf(Quad({1.7f, 1.1f}), {Mud}), Materials::Wiped());
    const MeshPtr stamp = meshOf(Sphere(0.13f), {});
    // The 41 stamps follow a sine wave from x = -0.7 to 0.7. Neighbours are far closer than the
    // radius of 0.13, so they merge into one stroke, which ends at x = 0.83, just inside the mud's
    // half width of 0.85.
    for (int step = -20; step <= 20; ++step) {
        const float along = static_cast<float>(step) * 0.035f;
        front.Child("Stamp").At({along, 0.3f * std::sin(along * 6), 0}).Shows(stamp, Materials::Mask());
    }
}

MaterialPtr glowing() {
    MaterialPtr material = Materials::Lit();
    material->SetKeyword(MaterialKeys::Emission, true);
    material->SetColor(MaterialKeys::EmissionColor, Colors::White);
    return material;
}

void addSamples(Builder root) {
    addBall(root, {-1, 0, -1}, {.Tint = Blue, .Gloss = 0.85f});
    addBall(root, {0, 0, -1}, {.Tint = Cream});
    addBall(root, {1, 0, -1}, {.Tint = Green, .Gloss = 0});
    addBall(root, {-1, 0, -2.4f}, {.Tint = Glass, .Gloss = 0.85f}, Materials::Transparent());
    addBall(root, {0, 0, -2.4f}, {.Tint = Green}, glowing());
    addBall(root, {1, 0, -2.4f}, {.Tint = Blue}, Materials::Unlit());
    // Half the crate's height of 1.4, so that it rests on the floor.
    addHalfWipedCrate(root.Child("Crate").At({0, 0.7f, 1.2f}));
    const MeshPtr post = meshOf(Cylinder(0.25f, 3, 0.08f), {Blue});
    for (int row = 0; row < 10; ++row) {
        // The centre sits at half the post's height of 3, and the row runs from z = 4 to z = 76.
        root.Child("Post").At({2, 1.5f, 4 + 8 * static_cast<float>(row)}).Shows(post);
    }
}

} // namespace

/// Every kind of surface, under the sun from each side.
void DrawMaterials(Studio& studio) {
    const Builder root = studio.NewScene().With<Sky>();
    studio.AddFloor();
    addSamples(root);

    const Builder sun = root.Child("Sun").With<DirectionalLight>();
    std::vector<Bitmap> views;
    for (const float yaw : {45.0f, 90.0f, 180.0f, 0.0f}) {
        sun.Turned({0, yaw, 0});
        views.push_back(
            studio.Shoot({.Target = {0, 0.9f, 0}, .Pitch = 14, .Distance = 9, .FieldOfView = 46}, {540, 960}));
    }
    studio.Save("materials", Studio::Tile(views, 4));
}

} // namespace Pellbrook::Gallery
