/*
 * Checks the modelled people and animals from their templates to their behaviour in a running
 * scene. Meshes are examined straight from the modeller for their budget and their numbers, and
 * again as the renderer receives them at different distances. Other tests run frames and watch
 * what changes: eyelids, animation states, and whether a figure is modelled anew or found. The
 * customer templates must be registered before a test looks one up by name.
 */
#include "content/models/people/people.h"

#include "content/models/people/animals.h"
#include "content/models/people/figures.h"
#include "core/actors/customer_skin_root.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_frame.h"
#include "support/engine_test.h"

#include <ranges>
#include <set>
#include <thread>

namespace Pellbrook::Content::People {
namespace {

using PeopleTest = EngineTest;

// Collects the two fixed roles, a customer for each skin id, and a plain and an elite look for
// each staff index. A skin id or staff look added later is covered without a change here.
std::vector<Appearance> everybody() {
    std::vector<Appearance> cast{Cast::Robber(), Cast::PoliceOfficer()};
    for (const CustomerSkinId id : EnumValues<CustomerSkinId>()) {
        cast.push_back(Cast::Customer(id));
    }
    for (int i = 0; i < Cast::StaffLookCount; ++i) {
        cast.insert(cast.end(), {Cast::Staff(i), Cast::EliteStaff(i)});
    }
    return cast;
}

TEST_F(PeopleTest, EveryCustomerTemplateHasWhatTheLevelsLookFor) {
    RegisterCustomerSkins();
    for (const CustomerSkinId id : EnumValues<CustomerSkinId>()) {
        SCOPED_TRACE(EnumName(id));
        EXPECT_EQ(Cast::Customer(id).Name, EnumName(id));
        const ObjectRef model = Instantiate("CustomerSkins/" + EnumName(id));
        EXPECT_TRUE(model->Get<CustomerSkinRoot>()->ClipPlayer());
        // The animator's joint and the path must lead to the same object, or something attached by
        // path would not follow the animated hand.
        EXPECT_EQ(model->Get<CustomerSkinRoot>()->Animator()->Joint("RightHand"), model->Find(RightHandPath));
        for (const std::string_view path : {HeadPath, RightHandPath, RightGripPath, LeftGripPath}) {
            EXPECT_TRUE(model->Find(path)) << path;
        }
    }
}

TEST_F(PeopleTest, FiguresHaveTheirOwnNamesAndSoundMeshesWithinTheBudget) {
    std::set<std::string> names;
    for (const Appearance& who : everybody()) {
        SCOPED_TRACE(who.Name);
        // Inserting a name that is already in the set gives false, so two looks with one name fail
        // here.
        EXPECT_TRUE(names.insert(who.Name).second);
        // Each look is modelled at both levels of detail, and each level has its own limit on the
        // sum over all its meshes.
        for (const auto& [detail, budget] : {std::pair(DetailLevel::Wide, 3200u), {DetailLevel::CloseUp, 20000u}}) {
            const Figure figure = ModelPerson(who, detail);
            std::size_t triangles = 0;
            for (const MeshPtr& mesh :
                 figure.Meshes | std::views::filter([](const MeshPtr& m) { return m != nullptr; })) {
                triangles += mesh->TriangleCount();
                // One test covers several numbers, because a NaN or an infinity in a sum leaves
                // the result not finite. Of the tint, only red takes part.
                EXPECT_TRUE(std::ranges::all_of(mesh->Vertices, [](const Vertex& vertex) {
                    return std::isfinite(glm::length(vertex.Position + vertex.Normal) + vertex.Tint.r);
                }));
            }
            EXPECT_LT(triangles, budget);
        }
    }
}

/// Every triangle that the figure's parts hand to the renderer, seen from `distance` metres ahead of it.
std::size_t trianglesSeenFrom(const ObjectRef& figure, float distance) {
    const Viewpoint view{.Position = figure->Position() - Axis::Forward * distance};
    std::vector<DrawItem> items;
    for (const Ref<MeshRenderer>& renderer : figure->GetAllInChildren<MeshRenderer>()) {
        renderer->AppendItems(items, view, /*shadowTexelSize=*/0);
    }
    std::size_t triangles = 0;
    for (const DrawItem& item : items) {
        // Three indices make a triangle, so 300 of them count as 100.
        triangles += item.Shape->SubMesh(item.SubMesh).size() / 3;
    }
    return triangles;
}

TEST_F(PeopleTest, CloseUpFiguresAndAnimalsTurnPlainerOnlyWhereTheyAreSmallInThePicture) {
    RegisterCustomerSkins();
    const std::vector<ObjectRef> figures{
        Instantiate("CustomerSkins/" + EnumName(CustomerSkinId::Female08)),
        ObjectTemplate("Dog", [](Builder root) { AddAnimal(root, Animal::Dog); }).Instantiate()};
    for (const ObjectRef& figure : figures) {
        SCOPED_TRACE(figure->Name);
        const std::size_t closeUp = trianglesSeenFrom(figure, 1.5f);
        // As far as the visitor sits from the camera at home.
        const std::size_t atHome = trianglesSeenFrom(figure, 40);
        // With 10000 triangles close up, fewer than 8500 and more than 2000 may be left at 40
        // metres. Multiplying first matters, as 17 / 20 alone is 0 in integers.
        EXPECT_LT(atHome, closeUp * 17 / 20);
        EXPECT_GT(atHome, closeUp / 5);
        // The full shape has to come back on a second close look, so the change must not be
        // one-way.
        EXPECT_EQ(trianglesSeenFrom(figure, 1.5f), closeUp);
    }
}

TEST_F(PeopleTest, EyesBlinkWithoutAClip) {
    const ObjectRef person =
        ObjectTemplate("Person", [](Builder root) { AddPerson(root, Cast::Robber()); }).Instantiate();
    int shutFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // Lids squeezed below 0.3 of their height count as shut.
        shutFrames += person->FindDescendant("Eyelids")->LocalScale().y < 0.3f ? 1 : 0;
    }
    // Between 1 and 14 of the 300 frames may be shut, which is under 5 percent: the eyes must
    // blink but not stay closed.
    EXPECT_THAT(shutFrames, testing::AllOf(testing::Gt(0), testing::Lt(15)));
}

// Figures were kept for the whole run, 17 MB after 100 days. One goes once nothing shows it and nothing readied ahead
// holds it; until then it is found, not modelled again.
TEST_F(PeopleTest, AFigureStaysWhileShownOrReadiedAndIsLetGoAfter) {
    RegisterCustomerSkins();
    const ObjectTemplate model = FindTemplate("CustomerSkins/Male05");
    const ObjectRef shown = model.Instantiate();
    ReleaseUnusedMeshes();
    // This number grows with each modelling and does not fall on release, so finding it unchanged
    // means that no figure was modelled again.
    const std::size_t modelled = ModelledFigureCount();
    model.Instantiate()->Destroy();
    EXPECT_EQ(ModelledFigureCount(), modelled) << "found while shown";

    std::vector<MeshPtr> readied;
    // The list takes hold of the meshes, and join makes sure that it is filled before the shown
    // model goes. From then on the list alone keeps the figure.
    std::thread([&] { readied = MeshesAskedForBy([&] { model.ReadyInstances(); }); }).join();
    shown->Destroy();
    RunFrames();
    ReleaseUnusedMeshes();
    model.Instantiate()->Destroy();
    EXPECT_EQ(ModelledFigureCount(), modelled) << "found while readied";

    // This drops the last hold, so the release below may let the figure go.
    readied.clear();
    RunFrames();
    ReleaseUnusedMeshes();
    // Readying the template has to model the figure once more, hence modelled + 1.
    model.ReadyInstances();
    EXPECT_EQ(ModelledFigureCount(), modelled + 1) << "let go once nothing showed or readied it";
}

TEST_F(PeopleTest, AnAnimalFollowsItsTriggers) {
    Ref<Animator> animator;
    // The builder runs within this statement, so the captured animator is set before the lines
    // below use it.
    ObjectTemplate("Dog", [&](Builder root) { animator = AddAnimal(root, Animal::Dog); }).Instantiate();
    animator->SetInteger("Pattern", 2);
    // A stroll begins with "Stay" while the animal stands already; that must not stop its first walk.
    for (const std::string trigger : {"Stay", "Run", "Stay", "Run"}) {
        animator->SetTrigger(trigger);
        RunSeconds(1);
        // A trigger and the state it leads to share one name, and the state must be reached within
        // the second.
        EXPECT_EQ(animator->CurrentState(), trigger);
    }
}

} // namespace
} // namespace Pellbrook::Content::People
