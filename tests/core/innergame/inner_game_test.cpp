/*
 * Checks that state requests made to a game reach its hooks in order, two frames later, and not
 * once the game is destroyed.
 */
#include "core/innergame/inner_game.h"
#include "support/engine_test.h"

namespace Pellbrook::Inner {
namespace {

using InnerGameTest = EngineTest;
using enum GameState::Kind;

struct TracedGame : InnerGame {
    // The string is shared so that the test's copy of the pointer outlives the game and can be
    // read after its destruction.
    std::shared_ptr<std::string> Trace = std::make_shared<std::string>();

    void OnStartState() override { *Trace += "start "; }
    void OnPlayState() override { *Trace += "play "; }
    void OnSuccessState() override { *Trace += "success "; }
};

TEST_F(InnerGameTest, HooksRunTwoFramesAfterTheirRequestsInOrderAndNeverAfterDestruction) {
    const Ref<TracedGame> game = SceneObject::Create("Game")->Add<TracedGame>();
    const auto trace = game->Trace;
    game->Run();
    // The repeated Play and the None between add no second "play ".
    for (const GameState::Kind kind : {Play, Play, None, Play, Success, Finished}) {
        game->State.SetNext(kind);
    }
    RunFrames();
    EXPECT_EQ(*trace, "");
    RunFrames();
    EXPECT_EQ(*trace, "start play success ");

    game->Run();
    game->Object()->Destroy();
    RunFrames(3);
    EXPECT_EQ(*trace, "start play success ");
}

} // namespace
} // namespace Pellbrook::Inner
