/*
 * Runs whole frames by hand and checks their order and their limits. One component subscribes to
 * phases, waits and callbacks and notes each as it comes, within the single frame that also
 * destroys it; the test reads the notes through a shared list that outlives it. The other tests
 * cover an overlong frame, an exception that ends the run, and preferences kept across a restart.
 */
#include "engine/base/files.h"
#include "engine/reactive/reactive_property.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using FrameTest = EngineTest;

/// Asks for everything in the reverse of the order in which it should come.
class Witness : public Component {
public:
    std::shared_ptr<std::vector<std::string>> Seen = std::make_shared<std::vector<std::string>>();

private:
    void OnCreate() override {
        // Destruction waits for the end of the frame, so this request, though made first, is noted
        // last and the object still gets its other callbacks.
        Object()->Destroy();
        noteOn(FramePhase::CameraBrains, "brains");
        noteAfter(EndOfUpdate(), "end of update").Forget();
        noteOn(FramePhase::Tweens, "tweens");
        noteAfter(NextStep(), "routine").Forget();
        _value.DelayFrame().Subscribe(this, [this] { Seen->emplace_back("delayed value"); });
        noteAfter(NextFrame(), "task").Forget();
        noteOn(FramePhase::Physics, "physics");
        noteOn(FramePhase::PointerEvents, "pointer");
    }

    void OnFirstFrame() override { Seen->emplace_back("first frame"); }
    void OnFixedStep() override { Seen->emplace_back("fixed step"); }
    void OnUpdate() override { Seen->emplace_back("update"); }
    void OnLateUpdate() override { Seen->emplace_back("late update"); }
    void OnDestroy() override { Seen->emplace_back("destruction"); }

    void noteOn(FramePhase phase, std::string what) {
        Frame::On(phase).Subscribe(this, [this, what] { Seen->push_back(what); });
    }

    Task<> noteAfter(Task<> wait, std::string what) {
        // The wait is a by-value parameter, so the coroutine's own frame keeps it alive while
        // suspended.
        co_await wait;
        Seen->push_back(what);
    }

    ReactiveProperty<int> _value;
};

TEST_F(FrameTest, StepsRunInTheDocumentedOrder) {
    const auto seen = SceneObject::Create("Witness")->Add<Witness>()->Seen;
    // Long enough for two fixed steps, each followed by its physics; everything else comes once.
    App->RunFrame(0.045f);
    EXPECT_THAT(*seen, ElementsAre("pointer", "first frame", "fixed step", "physics", "fixed step", "physics", "task",
                                   "delayed value", "update", "routine", "tweens", "end of update", "late update",
                                   "brains", "destruction"));
}

TEST_F(FrameTest, AStallIsCappedAndBrokenContentEndsTheRun) {
    App->RunFrame(30);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::LongestFrame);

    Frame::CallNext([] { throw ContentError("a.json: broken"); });
    RunFrames(5);
    // The stall was frame 1 and the throwing frame is 2; the other four requested frames no longer
    // count.
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_EQ(App->AbortReason(), "a.json: broken");
    EXPECT_EQ(Logged.TakeErrors().size(), 1);
}

TEST_F(FrameTest, PreferencesOutlastTheRunAndSurviveADamagedFile) {
    // The JSON breaks off after its key: reading it yields no value, and a later Set must still be
    // stored.
    WriteFileAtomically(Files.Path() / "preferences.json", "{\"cut\": ");
    EXPECT_EQ(Preferences::Get("cut"), std::nullopt);
    Preferences::Set("key", "value");
    Restart();
    EXPECT_EQ(Preferences::Get("key"), "value");
}

} // namespace
} // namespace Engine
