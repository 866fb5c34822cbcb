/*
 * Builds a dog, a cat or a crab from simple solids and hangs it under a given builder as a small
 * tree of joints. A species function fills an Anatomy with one model per moving part and the
 * places where the parts join. AddAnimal then turns those models into cached meshes, hangs the
 * trunk from the body and the head, tail and legs from the trunk, and adds the animator that plays
 * the clips. The models hold no pose: each part is shaped about its own joint, so a clip can turn
 * it there.
 */
#include "content/models/people/animals.h"

#include "content/clips/animal_clips.h"
#include "content/palette.h"
#include "core/game.h"
#include "engine/mesh/kit.h"
#include "engine/render/far_choice.h"

namespace Pellbrook::Content::People {
namespace {

constexpr float AnimalDetail = 0.8f;

/// As a figure's parts: plainer where a part spans less than this share of the picture's height, as at home.
constexpr FarVersion FarPart{.Detail = {.Share = 0.4f, .Error = 0.02f}, .Below = 0.06f, .CastsPlainer = true};

/// An animal's moving parts, each modelled about its own pivot.
struct Anatomy {
    Model Trunk;
    Model Head;
    Model Tail;
    // One model serves for each leg; AddAnimal places it again for every entry of
    // Clips::AnimalLegs.
    Model Leg;
    // Lifts the trunk's middle so that the feet meet the ground, and so has to follow the leg's
    // length. On four legs the paw ends 0.165 + 0.036 = 0.201 below the hip and the hip lies 0.04
    // below the middle: 0.24 - 0.04 - 0.201 = -0.001.
    float HipHeight = 0;
    Vec3 Neck{0}; ///< These three are measured from the middle of the trunk.
    Vec3 Rump{0};
    // Stands for the other hips too, which AddAnimal gets by multiplying it with the leg's signs.
    Vec3 FrontHip{0};
};

// `right` is the place of one eye; mirroring across x = 0 gives the other, so the head has to be
// modelled about x = 0.
void addEyes(Model& head, Vec3 right, float radius) {
    head.Add(Ellipsoid({radius, radius * 1.25f, radius * 0.7f})).At(right).Painted(Palette::Ink).Glossy().MirroredX();
}

// The body that dog and cat share. It leaves the tail empty for the caller to fill. The hips move
// in with the girth: 0.13 puts them at x = 0.078, 0.105 at 0.063.
Anatomy fourLegged(Color fur, float girth) {
    Anatomy animal{
        .HipHeight = 0.24f, .Neck{0, 0.1f, 0.17f}, .Rump{0, 0.06f, -0.2f}, .FrontHip{girth * 0.6f, -0.04f, 0.12f}};
    animal.Trunk.Add(Superellipsoid({girth, girth, 0.23f}, 2.4f)).Painted(fur);
    // The chest reaches z = 0.17 + 0.08 = 0.25, just past the trunk's 0.23, so the cream shows in
    // front.
    animal.Trunk.Add(Ellipsoid({girth * 0.7f, girth * 0.75f, 0.08f})).At({0, -0.01f, 0.17f}).Painted(Palette::Cream);
    animal.Head.Add(Superellipsoid({0.16f, 0.14f, 0.14f}, 2.3f)).At({0, 0.1f, 0.05f}).Painted(fur);
    addEyes(animal.Head, {0.068f, 0.125f, 0.175f}, 0.02f);
    animal.Leg.Add(Tube({Vec3(0), {0, -0.15f, 0}}, 0.048f, 0.04f)).Painted(fur);
    animal.Leg.Add(Ellipsoid({0.048f, 0.036f, 0.06f})).At({0, -0.165f, 0.012f}).Painted(Palette::Cream);
    return animal;
}

Anatomy dog() {
    constexpr Color Fur = Color::Hex(0xE3A35C);
    Anatomy animal = fourLegged(Fur, 0.13f);
    animal.Head.Add(Ellipsoid({0.08f, 0.058f, 0.075f})).At({0, 0.05f, 0.18f}).Painted(Palette::Cream);
    animal.Head.Add(Ellipsoid({0.03f, 0.022f, 0.022f})).At({0, 0.08f, 0.245f}).Painted(Palette::Ink).Glossy();
    animal.Head.Add(Ellipsoid({0.026f, 0.034f, 0.012f})).At({0, -0.002f, 0.22f}).Painted(Palette::Pink);
    animal.Head.Add(Ellipsoid({0.032f, 0.1f, 0.06f}))
        .At({0.165f, 0.11f, 0.04f})
        .Turned({0, 0, 18})
        .Painted(Palette::Brown)
        .MirroredX();
    animal.Head.Add(Torus(0.105f, 0.022f)).At({0, -0.025f, 0.015f}).Turned({25, 0, 0}).Painted(Palette::Red);
    // The curve starts at the origin, which AddAnimal puts on the rump, so the tail swings about
    // its root.
    animal.Tail.Add(Tube(Spline({Vec3(0), {0, 0.06f, -0.07f}, {0, 0.16f, -0.07f}}, 2), 0.036f, 0.022f)).Painted(Fur);
    return animal;
}

Anatomy cat() {
    constexpr Color Fur = Color::Hex(0x7E88B0);
    Anatomy animal = fourLegged(Fur, 0.105f);
    animal.Head.Add(Ellipsoid({0.062f, 0.04f, 0.04f})).At({0, 0.055f, 0.165f}).Painted(Palette::Cream);
    animal.Head.Add(Sphere(0.016f)).At({0, 0.08f, 0.2f}).Painted(Palette::Pink);
    Model ear;
    ear.Add(Cone(0.062f, 0.12f, 0.008f)).Scaled({1, 1, 0.6f}).Painted(Fur);
    ear.Add(Cone(0.036f, 0.075f, 0.004f)).Scaled({1, 1, 0.5f}).At({0, 0, 0.016f}).Painted(Palette::Blossom);
    // Both cones of the ear are placed, tilted and mirrored as one, so the inner one stays seated
    // in the outer.
    animal.Head.Add(ear).At({0.1f, 0.25f, 0.05f}).Turned({0, 0, -22}).MirroredX();
    animal.Tail.Add(Tube(Spline({Vec3(0), {0, 0.06f, -0.1f}, {0, 0.2f, -0.11f}, {0, 0.3f, -0.17f}}, 3), 0.028f))
        .Painted(Fur);
    return animal;
}

/// Its claws stand for the tail, so that they wave when a tail would wag.
Anatomy crab() {
    // The leg drops 0.1 and ends with a radius of 0.012, from a hip 0.02 below the middle: 0.13 -
    // 0.02 - 0.112 = -0.002, again about the ground.
    Anatomy animal{.HipHeight = 0.13f, .Neck{0, 0.04f, 0.06f}, .Rump{0, 0, 0.04f}, .FrontHip{0.13f, -0.02f, 0.05f}};
    animal.Trunk.Add(Superellipsoid({0.18f, 0.085f, 0.135f}, 2.3f)).Painted(Palette::Red).Glossy(0.5f);
    animal.Head.Add(Tube({{0.05f, 0, 0}, {0.06f, 0.09f, 0}}, 0.014f)).Painted(Palette::Red).MirroredX();
    animal.Head.Add(Sphere(0.04f)).At({0.06f, 0.11f, 0}).Painted(Palette::White).MirroredX();
    addEyes(animal.Head, {0.058f, 0.112f, 0.03f}, 0.019f);
    Model claw;
    claw.Add(Tube({{0.14f, 0, 0}, {0.23f, 0.06f, 0.06f}}, 0.022f));
    claw.Add(Ellipsoid({0.04f, 0.075f, 0.04f})).At({0.265f, 0.13f, 0.07f}).Turned({0, 0, -12});
    claw.Add(Ellipsoid({0.024f, 0.052f, 0.026f})).At({0.205f, 0.12f, 0.07f}).Turned({0, 0, 28});
    // Paint and mirroring apply to the whole claw here, which is why its pieces carry no colour
    // above. Both claws end up in one mesh and move together.
    animal.Tail.Add(claw).Painted(Palette::Red).Glossy(0.5f).MirroredX();
    animal.Leg.Add(Tube({Vec3(0), {0.09f, -0.01f, 0}, {0.12f, -0.1f, 0}}, 0.022f, 0.012f)).Painted(Palette::RoofRed);
    return animal;
}

Anatomy anatomyOf(Animal animal) {
    if (animal == Animal::Crab) {
        return crab();
    }
    return animal == Animal::Dog ? dog() : cat();
}

} // namespace

Ref<Animator> AddAnimal(Builder body, Animal animal) {
    const Anatomy anatomy = anatomyOf(animal);
    // The cache name joins species and part, as in "Animals/" + "Dog" + "Leg". Anything else that
    // comes to change a model's shape or colour must enter the name too, or different models would
    // share one.
    const auto mesh = [&](const char* part, const Model& model) {
        return CachedMesh("Animals/" + EnumName(animal) + part, [&] { return model.Build(AnimalDetail); });
    };
    const Builder trunk =
        body.Child("Trunk").At({0, anatomy.HipHeight, 0}).Shows(mesh("Trunk", anatomy.Trunk)).ShowsFar(FarPart);
    trunk.Child("Head").At(anatomy.Neck).Shows(mesh("Head", anatomy.Head)).ShowsFar(FarPart);
    trunk.Child("Tail").At(anatomy.Rump).Shows(mesh("Tail", anatomy.Tail)).ShowsFar(FarPart);
    for (const Clips::AnimalLeg& leg : Clips::AnimalLegs) {
        // The signs spread one hip to the other corners: with Right = -1 and Ahead = -1 the dog's
        // (0.078, -0.04, 0.12) becomes (-0.078, -0.04, -0.12). Scaling x by Right mirrors the leg
        // as well, which the crab needs because its legs reach outwards.
        trunk.Child(leg.Name)
            .At(anatomy.FrontHip * Vec3(leg.Right, 1, leg.Ahead))
            .Scaled({leg.Right, 1, 1})
            .Shows(mesh("Leg", anatomy.Leg))
            .ShowsFar(FarPart);
    }
    return body.Add<Animator>(
        {._states = {{"Stay", Clips::AnimalStay()}, {"Frolic", Clips::AnimalFrolic()}, {"Run", Clips::AnimalWalk()}},
         ._transitions = {{.To = "Frolic", .Integer = "Pattern", .Equals = 1},
                          {.To = "Run", .Trigger = "Run"},
                          {.To = "Stay", .Trigger = "Stay"},
                          // Uses the trigger up, which would else cut the next walk short.
                          {.From = "Stay", .To = "Stay", .Trigger = "Stay"}},
         ._firstState = "Stay"});
}

} // namespace Pellbrook::Content::People
