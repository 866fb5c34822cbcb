#include "content/models/people/animals.h"
#include "content/models/props/roads.h"
#include "content/station/station_pieces.h"
#include "day/decorations/deco_animal.h"

namespace Pellbrook::Content::Station {
namespace {

using Deco::AnimalPattern;
using People::Animal;

/// Larger than life, to be legible from the home view.
constexpr float PetScale = 1.5f;

struct PetStarterFields {
    Ref<Deco::DecoAnimal> _animal;
};

/// An animal hides itself when it is created, and waits to be let out.
class PetStarter : public Authored<PetStarterFields> {
    void OnFirstFrame() override { _animal->StartIfNeed(); }
};

/// It starts at the first point of its round, and poses on the frames of `posePhase`.
void addPet(Builder root, Animal kind, AnimalPattern pattern, float yaw, std::initializer_list<Vec3> round,
            int posePhase) {
    const Builder pet = root.Child(std::string(EnumName(kind)));
    const Builder body = pet.Child("Body").At(*round.begin()).Turned({0, yaw, 0}).Scaled(PetScale);
    std::vector<ObjectRef> wayPoints;
    for (const Vec3& point : round) {
        wayPoints.push_back(pet.Child("WayPoint").At(point));
    }
    const Ref<Animator> animator = People::AddAnimal(body, kind);
    animator->SetPoseStride(HomeFigurePoseStride, posePhase);
    animator->PoseOnlyInView(PetReach);
    root.Add<PetStarter>({pet.Add<Deco::DecoAnimal>(
        {._body = body, ._animator = animator, ._pattern = pattern, ._wayPoints = wayPoints})});
}

} // namespace

void BuildPets(Builder root) {
    constexpr float Footway = Props::GroundLevel::Pavement;
    addPet(root, Animal::Dog, AnimalPattern::Move, 0,
           {{14.2f, Footway, -3.4f}, {14.4f, Footway, 0.8f}, {14.4f, Footway, -1.6f}}, 0);
    addPet(root, Animal::Cat, AnimalPattern::Idle, 60, {{6, Footway, 4.2f}}, 1);
    addPet(root, Animal::Crab, AnimalPattern::SideWalk, 90, {{19.5f, 0, -9}, {19.5f, 0, -7}}, 0);
}

} // namespace Pellbrook::Content::Station
