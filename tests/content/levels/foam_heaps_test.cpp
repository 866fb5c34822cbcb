#include "content/levels/carwash/car_dirt.h"
#include "content/levels/carwash/foam_heaps.h"
#include "engine/mesh/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_template.h"
#include "support/engine_test.h"

namespace Pellbrook::Content {
namespace {

constexpr float JoinsWithin = 0.1f;

struct FoamHeapsTest : Engine::EngineTest {
    /// A part of the bodywork, scaled by `scale`, with a switched-off mark under it to copy.
    ObjectRef PartScaled(float scale) {
        return ObjectTemplate("Part",
                              [scale](Builder part) {
                                  part.Scaled(Vec3(scale));
                                  const Builder mark =
                                      part.Child("Mark").Inactive().Shows(std::make_shared<const Mesh>());
                                  mark.Add<FoamDab>({._joinsWithin = JoinsWithin});
                              })
            .Instantiate();
    }

    /// Lays a copy of the part's mark at `local`, in the part's own units, as a brush lays one.
    static Ref<FoamDab> Lay(const ObjectRef& part, Vec3 local) {
        const ObjectRef copy = part->Find("Mark")->Copy(part);
        copy->SetLocalPosition(local);
        copy->SetActive(true);
        return copy->Get<FoamDab>();
    }
};

TEST_F(FoamHeapsTest, AMarkJoinsAHeapWithinReachInTheWorldWhateverTheSquaresAndTheScale) {
    // The first mark lies just short of a square's edge; the second across it, or further off.
    struct Case {
        float Scale;
        float LocalGap;
        bool Joins;
    };
    for (const Case& c :
         {Case{1, 0.02f, true}, Case{1, 0.099f, true}, Case{1, 0.13f, false}, Case{2, 0.04f, true},
          Case{2, 0.06f, false}, Case{0.5f, 0.15f, true}, Case{0.5f, 0.19f, true}, Case{0.5f, 0.21f, false}}) {
        const ObjectRef part = PartScaled(c.Scale);
        const Ref<FoamDab> heap = Lay(part, {0.095f, 0.3f, -0.2f});
        const Ref<FoamDab> mark = Lay(part, {0.095f + c.LocalGap, 0.3f, -0.2f});
        EXPECT_TRUE(heap->HasLanded() && heap->ShowsBubbles());
        EXPECT_TRUE(mark->HasLanded()) << "a joined mark still lands";
        EXPECT_EQ(mark->ShowsBubbles(), !c.Joins) << "scale " << c.Scale << ", " << c.LocalGap << " apart";
        part->Destroy();
        RunFrames();
    }
}

TEST_F(FoamHeapsTest, OnlyMarksThatStillShowTheirBubblesGatherOthers) {
    const ObjectRef part = PartScaled(1);
    const Ref<FoamDab> first = Lay(part, {0, 0, 0});
    const Ref<FoamDab> joined = Lay(part, {0.06f, 0, 0});
    ASSERT_FALSE(joined->ShowsBubbles());
    // Within reach of the joined one, but not of the first: it finds no heap.
    EXPECT_TRUE(Lay(part, {0.12f, 0, 0})->ShowsBubbles());

    first->Object()->SetActive(false);
    EXPECT_TRUE(Lay(part, {-0.03f, 0, 0})->ShowsBubbles()) << "a heap switched off gathers nothing";
}

} // namespace
} // namespace Pellbrook::Content
