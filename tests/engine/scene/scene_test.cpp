/*
 * Checks the life of scene objects through what their components note. Most tests build a small
 * tree, run frames and compare either the recorded events or the state of handles, transforms and
 * references. Creation and activation act at once, while destruction and scene loading wait for
 * the end of a frame, so many checks depend on whether they stand before or after RunFrames. The
 * last parts cover component lookup by interface, the table behind it, and loading a scene.
 */
#include "engine/scene/component_cast.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct RecorderFields {
    // Points at the list of the fixture, which must therefore outlive every recorder.
    std::vector<std::string>* Events = nullptr;
    std::function<void(Component&)> EachUpdate;
};

class Recorder : public Authored<RecorderFields> {
    void note(const std::string& event) const { Events->push_back(Object()->Name + " " + event); }

    void OnCreate() override { note("create"); }
    void OnEnable() override { note("enable"); }
    void OnFirstFrame() override { note("first"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void OnUpdate() override {
        if (EachUpdate) {
            // Runs before the note, so a callback that throws leaves no "update" behind, while one
            // that destroys its object still does.
            EachUpdate(*this);
        }
        note("update");
    }
};

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

struct Label : Component, INamed {
    std::string Name() const override { return Object()->Name; }
};

/// The interface lies at a different place within each of these.
struct Badge : Component, INamed {
    std::array<char, 40> Ribbon{};
    std::string Name() const override { return "badge of " + Object()->Name; }
};
// With the interface as first base, the Component part does not start where the object does, the
// reverse of Label and Badge; a lookup has to adjust the pointer differently here.
struct Tag : INamed, Component {
    std::string Name() const override { return "tag of " + Object()->Name; }
};

// Holds the kinds of reference a copy must treat apart: an object within the copied tree, one
// outside it, and components reached through an interface inside a vector.
struct LinksFields {
    ObjectRef Inside;
    ObjectRef Outside;
    std::vector<Ref<INamed>> Labels;
};

struct Links : Authored<LinksFields> {};

/// Counts its updates, and stops them after the second.
struct Settler : Component {
    int Updates = 0;

    void OnUpdate() override {
        if (++Updates == 2) {
            StopUpdates();
        }
    }
};

struct SceneTest : EngineTest {
    // Ends the app while Events still exists. Left to the base class, it would go after this
    // class's members, and recorders that note their destruction would write to a dead vector.
    ~SceneTest() override { App.reset(); }

    ObjectRef MakeRecorded(const std::string& name, std::function<void(Component&)> eachUpdate = {}) {
        const ObjectRef object = SceneObject::Create(name);
        object->Add<Recorder>({&Events, std::move(eachUpdate)});
        return object;
    }

    // Leaves the list empty, so each comparison sees only what happened since the last one.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    std::vector<std::string> Events;
};

TEST_F(SceneTest, LifeCycleFollowsInstantiationActivationAndDestruction) {
    const ObjectRef root = ObjectTemplate("Root", [this](Builder builder) {
                               builder.Add<Recorder>({&Events});
                               builder.Child("Shown").Add<Recorder>({&Events});
                               builder.Child("Hidden").Inactive().Add<Recorder>({&Events});
                               // No callback may run while the template is still being built; they
                               // start once the tree is complete.
                               EXPECT_THAT(Events, IsEmpty());
                           }).Instantiate();
    // Children come before their parent, and Hidden gets no callback at all until it is first
    // activated.
    EXPECT_THAT(TakeEvents(), ElementsAre("Shown create", "Root create", "Shown enable", "Root enable"));
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre("Shown first", "Root first", "Shown update", "Root update"));

    root->Find("Shown")->SetActive(false);
    root->Find("Hidden")->SetActive(true);
    root->Destroy();
    RunFrames();
    // Destroy only marks the tree, so Hidden still has its first frame and update. In the teardown
    // the parent goes before its children, and Shown, already disabled, is not disabled again.
    EXPECT_THAT(TakeEvents(), ElementsAre("Shown disable", "Hidden create", "Hidden enable", "Hidden first",
                                          "Root update", "Hidden update", "Root disable", "Root destroy",
                                          "Shown destroy", "Hidden disable", "Hidden destroy"));
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInItsOwnCallback) {
    const ObjectRef object = MakeRecorded("A", [](Component& self) { self.Object()->Destroy(); });
    // The second frame would reveal any update after the destruction.
    RunFrames(2);
    EXPECT_THAT(Events, ElementsAre("A create", "A enable", "A first", "A update", "A disable", "A destroy"));
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, ADeadHandleStaysDeadAndRaisesOnlyInTheCallbackThatFollowsIt) {
    const ObjectRef gone = SceneObject::Create("Gone");
    gone->Destroy();
    RunFrames();
    // Using the dead handle throws inside this update; the error is logged and the next object's
    // update still runs.
    MakeRecorded("Careless", [gone](Component&) { gone->SetActive(false); });
    MakeRecorded("Next");
    RunFrames();
    EXPECT_FALSE(gone);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(HasSubstr("SceneObject that has been destroyed")));
    EXPECT_EQ(Events.back(), "Next update");
}

TEST_F(SceneTest, AChildThatIsMovedAwayInTimeSurvivesItsParentAndKeepsItsPlace) {
    const ObjectRef parent = Builder(SceneObject::Create("Parent")).At({1, 2, 3}).Turned({0, 90, 0}).Scaled(2);
    const ObjectRef child = Builder(parent).Child("Child").At({0, 0, 1});
    parent->Destroy();
    EXPECT_TRUE(child->IsBeingDestroyed());
    // Must come before the frame ends, when the parent takes its remaining children with it.
    child->SetParent(nullptr);
    RunFrames();
    ASSERT_TRUE(child);
    // The offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // added to (1, 2, 3).
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child->LocalScale(), Vec3(2)), 1e-5f);
    EXPECT_NEAR(child->Euler().y, 90, 1e-3f);
}

TEST_F(SceneTest, AComponentThatStopsItsUpdatesIsNotUpdatedAgainButItsCopyIs) {
    const ObjectRef object = SceneObject::Create("Settling");
    const Ref<Settler> settler = object->Add<Settler>();
    // Two frames more than the component wants: without the stop the count would be 4.
    RunFrames(4);
    EXPECT_EQ(settler->Updates, 2);
    object->SetActive(false);
    object->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(settler->Updates, 2) << "switched off and on, it stays stopped";
    const Ref<Settler> copy = object->Copy()->Get<Settler>();
    RunFrames(3);
    EXPECT_EQ(copy->Updates, 2);
}

TEST_F(SceneTest, AWorldRotationFollowsEveryChangeAboveIt) {
    const ObjectRef top = Builder(SceneObject::Create("Top")).Turned({0, 30, 0});
    const ObjectRef middle = Builder(top).Child("Middle").Turned({20, 0, 0});
    const ObjectRef bottom = Builder(middle).Child("Bottom").Turned({0, 0, 10});
    const auto expectRotation = [&](Quat expected, const char* after) {
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_LT(std::abs(std::abs(glm::dot(bottom->Rotation(), expected)) - 1), 1e-6f) << after;
        EXPECT_LT(glm::distance(bottom->ToWorld({0, 0, 1}), expected * Vec3(0, 0, 1)), 1e-5f) << after;
    };
    expectRotation(top->LocalRotation() * middle->LocalRotation() * bottom->LocalRotation(), "built");
    top->SetLocalRotation(FromEuler({0, -45, 0}));
    expectRotation(FromEuler({0, -45, 0}) * middle->LocalRotation() * bottom->LocalRotation(), "the top turned");
    // Sets a world rotation, so the turn of the top drops out of the expected product.
    middle->SetRotation(FromEuler({0, 0, 90}));
    expectRotation(FromEuler({0, 0, 90}) * bottom->LocalRotation(), "the middle turned in the world");
    bottom->SetParent(top);
    // Both turns are written out because moving the object changes its local rotation while its
    // world rotation stays.
    expectRotation(FromEuler({0, 0, 90}) * FromEuler({0, 0, 10}), "moved up, keeping its place in the world");
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndSharesWhatIsOutside) {
    const ObjectRef outside = SceneObject::Create("Outside");
    const Builder original = Builder(SceneObject::Create("Original")).Inactive();
    const Builder part = original.Child("Part");
    original.Add<Links>({.Inside = part, .Outside = outside, .Labels = {part.Add<Label>()}});

    // The copy is placed under a part of its own original; the copied part must not contain the
    // copy in turn, hence the child count of 0 below.
    const ObjectRef copy = original->Copy(part);
    // Tells the two parts apart, so the label's name shows which of them the copied reference
    // reaches.
    copy->Find("Part")->Name = "Copied part";
    const Ref<Links> links = copy->Get<Links>();
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(links->Inside, copy->Child(0));
    EXPECT_EQ(links->Inside->ChildCount(), 0);
    EXPECT_EQ(links->Outside, outside);
    EXPECT_EQ(links->Labels.at(0)->Name(), "Copied part");
}

TEST_F(SceneTest, AComponentIsFoundByAnInterfaceItCarriesWhereverItLiesInIt) {
    const Builder root(SceneObject::Create("Root"));
    const ObjectRef label = root.Child("Label").With<Label>();
    const ObjectRef badge = root.Child("Badge").With<Badge>();
    const ObjectRef tag = root.Child("Tag").With<Tag>();
    const ObjectRef plain = MakeRecorded("Plain");
    plain->SetParent(root);
    // Asked twice: the second time the place of the interface is already known.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(label->Get<INamed>()->Name(), "Label");
        EXPECT_EQ(badge->Get<INamed>()->Name(), "badge of Badge");
        EXPECT_EQ(tag->Get<INamed>()->Name(), "tag of Tag");
        EXPECT_FALSE(plain->Get<INamed>());
        // Sharing an interface does not make one class pass for another.
        EXPECT_FALSE(tag->Get<Badge>());
        EXPECT_EQ(tag->Get<Tag>()->Object(), tag);
        std::vector<std::string> names;
        for (const Ref<INamed>& named : root->GetAllInChildren<INamed>()) {
            names.push_back(named->Name());
        }
        EXPECT_THAT(names, ElementsAre("Label", "badge of Badge", "tag of Tag"));
    }
}

// Each number gives a distinct type, a cheap source of many type_info objects.
template <int>
struct Kind {};

template <int... Numbers>
std::vector<const std::type_info*> typesOfKinds(std::integer_sequence<int, Numbers...>) {
    return {&typeid(Kind<Numbers>)...};
}

TEST(ComponentClassTableTest, KeepsWhatItFoundForEachClassThroughItsGrowth) {
    const std::vector<const std::type_info*> types = typesOfKinds(std::make_integer_sequence<int, 200>());
    Detail::ComponentClassTable table;
    int finds = 0;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t index = 0; index < types.size(); ++index) {
            // Every third class, 0, 3, 6 and so on, is stored as a miss, the others with their
            // index. Misses have to be remembered too.
            const auto value = static_cast<std::ptrdiff_t>(index % 3 == 0 ? Detail::ComponentClassTable::NotA : index);
            EXPECT_EQ(table.Get(types[index], [&] { return ++finds, value; }), value);
        }
    }
    // Each class is searched for once; the second round is answered from the table alone.
    EXPECT_EQ(finds, 200);
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesMarkedRoots) {
    RegisterTemplate("Scenes/Next", [](Builder root) { root.Child("Thing"); });
    const ObjectRef old = SceneObject::Create("Old");
    const ObjectRef kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    // Only requests the load: the old root lives on until the frame has run.
    Scene::Load("Next");
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    // The new scene's root comes last, after the one that was kept.
    EXPECT_TRUE(Scene::Roots().back()->Find("Thing"));
}

} // namespace
} // namespace Engine
