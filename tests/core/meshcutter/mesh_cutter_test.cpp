/*
 * Cuts meshes with a plane and checks the pieces, first as plain geometry and then as objects in a
 * scene. The geometric tests compare volumes and look for open edges. The scene tests run a Cutter
 * on a target that is moved, turned and scaled, so a blade or piece placed in the wrong space
 * shows up in the measured sizes. Cuts may take several frames, and Finish runs them to their end.
 */
#include "core/meshcutter/cutter_extensions.h"
#include "engine/animation/animator.h"
#include "engine/mesh/kit.h"
#include "support/engine_test.h"

namespace Pellbrook::MeshCutter {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// The cubes have sides of 1 and stand 3 apart along z, the first around the origin. There is thus
// a gap from z 0.5 to 2.5 for a blade to pass through.
Mesh cubes(int count = 1) {
    Model model;
    model.Add(Box(Vec3(1))).Repeated(count, {0, 0, 3});
    return model.Build();
}

/// Every edge is run through as often in one direction as in the other.
bool isClosed(const Mesh& mesh) {
    using Point = std::array<long, 3>;
    // Corners are compared by rounded position and not by index, because vertices at the same
    // place may be stored more than once.
    const auto pointAt = [&](std::size_t index) {
        const Vec3 scaled = mesh.Vertices[mesh.Indices[index]].Position * 10000.0f;
        return Point{std::lround(scaled.x), std::lround(scaled.y), std::lround(scaled.z)};
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (std::size_t index = 0; index < mesh.Indices.size(); ++index) {
        // This is the next corner of the same triangle, going round at its end: 3 leads to 4, and
        // 5 leads back to 3.
        const std::size_t next = index - index % 3 + (index + 1) % 3;
        // A neighbour that runs the shared edge the other way cancels both entries. An edge with
        // no neighbour leaves a 1 and a -1 behind.
        ++balance[{pointAt(index), pointAt(next)}];
        --balance[{pointAt(next), pointAt(index)}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(MeshCut, GivesTwoClosedPiecesWhoseVolumesAddUp) {
    // The first piece is the one the normal points to. Above y 0.2 a cube has 0.5 - 0.2 = 0.3
    // left; below x 0.25 two cubes have 2 × 0.75 = 1.5. The last blade goes through the gap and
    // leaves a whole cube on each side.
    const std::tuple<int, CutterPlane, float> cases[] = {
        {1, {{0, 0.2f, 0}, {0, 1, 0}}, 0.3f},
        {1, {{}, {1, 2, 4}}, 0.5f},
        {2, {{0.25f, 0, 0}, {-1, 0, 0}}, 1.5f},
        {2, {{0, 0, 1.5f}, {0, 0, 1}}, 1},
    };
    for (const auto& [count, blade, leftVolume] : cases) {
        const auto pieces = MeshCut::Cut(CutterMesh(cubes(count)), blade).value();
        EXPECT_NEAR(SignedVolume(pieces[0].ToMesh()), leftVolume, 1e-4f);
        EXPECT_NEAR(SignedVolume(pieces[1].ToMesh()), static_cast<float>(count) - leftVolume, 1e-4f);
        EXPECT_TRUE(isClosed(pieces[0].ToMesh()) && isClosed(pieces[1].ToMesh()));
        // The second submesh is for the cut face. It exists even where the blade met no cube, so
        // code that sets its material needs no special case.
        EXPECT_EQ(pieces[0].SubMeshCount(), 2);
    }
    // The blade lies in the top face, so one side would be empty and there is no result.
    EXPECT_FALSE(MeshCut::Cut(CutterMesh(cubes()), {{0, 0.5f, 0}, Axis::Up})) << "a blade that only touches";
}

struct CutterTest : EngineTest {
    Ref<CutterTarget> MakeTarget() const { return Victim.Add<CutterTarget>({.Mesh = Victim}); }

    /// A cube whose top follows one bone and whose bottom another.
    void AddSkin(std::size_t missingWeights = 0) const {
        const Builder hips = Victim.Child("Hips");
        const Mesh mesh = cubes();
        Skin skin{.BindPoses = {Mat4(1), Mat4(1)}};
        for (const Vertex& vertex : mesh.Vertices) {
            // The two weights add up to 1 at every height: the bottom, at y -0.5, follows the hips
            // alone, and the top, at 0.5, the chest alone.
            skin.Weights.push_back({{0, 1}, {0.5f - vertex.Position.y, 0.5f + vertex.Position.y}});
        }
        skin.Weights.resize(skin.Weights.size() - missingWeights);
        Victim.Add<SkinnedMeshRenderer>({std::make_shared<Skin>(skin), {hips, hips.Child("Chest")}, hips})
            ->SetMesh(Share(mesh));
    }

    template <class T>
    void Finish(const Task<T>& task) {
        // There is no limit on the frames, so a task that never ends would hang the test here.
        while (!task.IsDone()) {
            RunFrames();
        }
    }

    static Vec3 SizeOf(ObjectRef piece) { return piece->Get<MeshRenderer>()->WorldBounds().Size(); }

    Builder Victim = Builder(SceneObject::Create("Crate")).At({5, 0, 0}).Turned({0, 90, 0}).Scaled(2);
    Ref<Cutter> Knife = SceneObject::Create("Knife")->Add<Cutter>({.CutDefaultMaterial = Materials::Make()});
};

TEST_F(CutterTest, PiecesStandWhereTheTargetStoodAndTheTargetGoes) {
    Victim.Shows(Share(cubes()));
    // The blade is given in world space. Scaled by 2 around x 5, the cube reaches from 4 to 6, so
    // a blade at 5.5 leaves widths of 0.5 and 1.5.
    const Task<PieceObjects> cut = CutterExtensions::CutAsync(Knife, MakeTarget(), {5.5f, 0, 0}, Axis::Right).AsTask();
    Finish(cut);
    const PieceObjects pieces = cut.Result();
    EXPECT_LT(glm::distance(SizeOf(pieces[0]), Vec3(0.5f, 2, 2)), 1e-4f);
    EXPECT_LT(glm::distance(SizeOf(pieces[1]), Vec3(1.5f, 2, 2)), 1e-4f);
    EXPECT_EQ(pieces[1]->Parent()->Name, "[Cutterd]Crate1");
    EXPECT_EQ(pieces[1]->Get<MeshRenderer>()->GetMaterial(1), Knife->CutDefaultMaterial);
    RunSeconds(1.1f);
    EXPECT_FALSE(Victim.Object());
}

TEST_F(CutterTest, AnimatedPiecesFollowTheirOwnCopyOfTheSkeleton) {
    AddSkin();
    Victim.Add<Animator>({._states = {{"Idle", ClipBuilder("Idle", 1).Build()}}, ._firstState = "Idle"});
    Knife->NeedAnimation = true;
    const Task<PieceObjects> cut = CutterExtensions::CutAsync(Knife, MakeTarget(), {}, Axis::Up).AsTask();
    Finish(cut);
    const ObjectRef top = cut.Result()[0];
    EXPECT_LT(glm::distance(SizeOf(top), Vec3(2, 1, 2)), 1e-4f);
    // The copy has an Animator of its own, which goes on in the state the target was playing.
    EXPECT_EQ(top->Parent()->Get<Animator>()->CurrentState(), "Idle");

    // The top rises by all of the bone's 2 m, and the cap, half way up the cube, by half.
    top->Parent()->Find("Hips/Chest")->SetLocalPosition({0, 1, 0});
    // The piece reached from 0 to 1. Its cap is now at 1 and its top at 3, so it is 2 high.
    EXPECT_NEAR(SizeOf(top).y, 2, 1e-4f);
}

TEST_F(CutterTest, TooFewBoneWeightsFailTheCutAndLeaveTheTarget) {
    // The skin has one weight entry fewer than the mesh has vertices, so the last vertex has no
    // bones to follow.
    AddSkin(1);
    std::vector<std::string> heard;
    Knife->OnFailed.Subscribe(Knife, [&](ObjectRef own) { heard.push_back(own->Name); });
    const auto callback = [&](bool success, PieceObjects, CutterPlane, std::any) {
        heard.emplace_back(success ? "cut" : "failed");
    };
    Finish(Knife->CutAsyncTask(MakeTarget(), {}, Axis::Up, callback));
    // The callback is told first and the event second, the latter with the target's own object.
    // The exception ends up in the log, and the task itself still finishes.
    EXPECT_THAT(heard, ElementsAre("failed", "Crate"));
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(StartsWith("Error occuered in cutting. ")));
    EXPECT_EQ(Victim->LocalScale(), Vec3(2));
}

} // namespace
} // namespace Pellbrook::MeshCutter
