/*
 * Sends the debug key to an object that shows a sphere and compares its triangle count with the
 * original's.
 */
#include "services/debug/optimize_mesh.h"

#ifdef PELLBROOK_DEBUG_TOOLS

#include "engine/mesh/kit.h"
#include "services/debug/debug_keys.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using MeshSimplifier = EngineTest;

TEST_F(MeshSimplifier, EachPressSimplifiesTheOriginalMesh) {
    Model ball;
    ball.Add(Sphere(1));
    const MeshPtr original = Share(ball.Build());
    const Builder object = Builder(SceneObject::Create("Ball")).Shows(original).With<OptimizeMesh>();
    RunFrames();
    // Both presses must give about half. Simplifying the result of the first press again would
    // leave about a quarter.
    for (int press = 0; press < 2; ++press) {
        Service<DebugKeys>().LetterPressed.Emit('o');
        const auto triangles = static_cast<double>(object->Get<MeshRenderer>()->GetMesh()->TriangleCount());
        EXPECT_NEAR(triangles / static_cast<double>(original->TriangleCount()), 0.5, 0.05);
    }
}

} // namespace
} // namespace Pellbrook

#endif
