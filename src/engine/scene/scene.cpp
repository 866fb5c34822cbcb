/*
 * Drives components through the frame phases and carries out scene changes and destruction at the
 * end of the frame. A component that becomes live first waits for its first frame, then joins the
 * tick lists it wants, and drops out of them after a run in which it stopped being live or wanting
 * the tick. Destruction works from queues: handles collect there until `removeDoomed` retires the
 * components, ends their tasks and takes them out.
 */
#include "engine/scene/scene.h"

#include "engine/runtime/frame.h"
#include "engine/scene/object_template.h"

namespace Engine {
namespace {

void collectObjects(const ObjectRef& object, std::vector<ObjectRef>& found) {
    found.push_back(object);
    for (int index = 0; index < object->ChildCount(); ++index) {
        collectObjects(object->Child(index), found);
    }
}

} // namespace

Scene::Scene() {
    Frame::On(FramePhase::FirstFrame).Subscribe(this, [this] { runFirstFrames(); });
    Frame::On(FramePhase::FixedStep).Subscribe(this, [this] { run(_fixedSteps); });
    Frame::On(FramePhase::Update).Subscribe(this, [this] { run(_updates); });
    Frame::On(FramePhase::LateUpdate).Subscribe(this, [this] { run(_lateUpdates); });
    Frame::On(FramePhase::Destruction).Subscribe(this, [this] { endFrame(); });
}

void Scene::Load(std::string name) {
    // Only notes the name; a later request before the end of the frame replaces it.
    Service<Scene>()._requestedName = std::move(name);
}

void Scene::LoadNow(std::string name) {
    Load(std::move(name));
    // This also removes everything doomed so far, without waiting for the destruction phase.
    Service<Scene>().endFrame();
}

const std::string& Scene::LoadedName() {
    return Service<Scene>()._loadedName;
}

bool Scene::HasJustLoaded() {
    return Service<Scene>()._hasJustLoaded;
}

bool Scene::HasJustBeenSetUp() {
    return Service<Scene>()._hasJustBeenSetUp;
}

std::vector<ObjectRef> Scene::Roots() {
    std::vector<ObjectRef> roots;
    for (const auto& root : Service<Scene>()._roots) {
        roots.emplace_back(root.get());
    }
    return roots;
}

int Scene::ObjectCount() {
    std::vector<ObjectRef> objects;
    for (const ObjectRef& root : Roots()) {
        collectObjects(root, objects);
    }
    return static_cast<int>(objects.size());
}

void Scene::DestroyEverything() {
    // Repeats because last callbacks may create new roots. Roots marked `_outlivesScene` go too,
    // unlike in a scene change.
    while (!_roots.empty()) {
        for (const ObjectRef& root : Roots()) {
            root->Destroy();
        }
        removeDoomed();
    }
}

void Scene::schedule(Component& component) {
    if (!component._hadFirstFrame) {
        _awaitingFirstFrame.emplace_back(&component);
        return;
    }
    for (TickList* list : {&_fixedSteps, &_updates, &_lateUpdates}) {
        // Picks ticks that are wanted but not yet listed. With wanted 7 and listed 2, 7 & ~2 is 5,
        // so the lists for bits 1 and 4 take it and the one for bit 2 does not get it twice.
        if (component._wantedTicks & ~component._listedTicks & list->Tick) {
            component._listedTicks |= list->Tick;
            list->Listed.emplace_back(&component);
        }
    }
}

void Scene::runFirstFrames() {
    _hasJustBeenSetUp = std::exchange(_hasJustLoaded, false);
    while (!_awaitingFirstFrame.empty()) {
        // Takes the whole batch, so components that go live during these callbacks form a new
        // batch, handled in this same frame. One that is no longer live is dropped here with its
        // flag unset, and queues again when next enabled.
        for (const Ref<Component>& component : std::exchange(_awaitingFirstFrame, {})) {
            if (component && component->_isLive && !std::exchange(component->_hadFirstFrame, true)) {
                schedule(*component);
                CallFor(component, [&] { component->OnFirstFrame(); });
            }
        }
    }
}

void Scene::run(TickList& list) {
    // Callbacks may append to the list and move its storage, hence the index and the copied
    // handle. The count is fixed beforehand, so newcomers get their first call in the next run.
    for (std::size_t index = 0, count = list.Listed.size(); index < count; ++index) {
        if (const Ref<Component> component = list.Listed[index]; component && component->_isLive) {
            CallFor(component, [&] { (*component.*list.Call)(); });
        }
    }
    // Entries leave only after the loop, which keeps its indices valid. Clearing the listed bit
    // lets `schedule` add the component again when it is next enabled.
    std::erase_if(list.Listed, [&](const Ref<Component>& component) {
        if (component && !(component->_isLive && (component->_wantedTicks & list.Tick))) {
            component->_listedTicks &= ~list.Tick;
        }
        return !component || !(component->_listedTicks & list.Tick);
    });
}

void Scene::endFrame() {
    removeDoomed();
    if (!_requestedName) {
        return;
    }
    // The request is cleared before the old roots go, so a `Load` from one of their last callbacks
    // is kept for the next end of frame.
    _loadedName = *std::exchange(_requestedName, std::nullopt);
    for (const auto& root : _roots) {
        if (!root->_outlivesScene) {
            root->Destroy();
        }
    }
    removeDoomed();
    Instantiate("Scenes/" + _loadedName);
    _hasJustLoaded = true;
}

void Scene::removeDoomed() {
    // Retiring can doom more components or objects, so both queues are drained until neither
    // refills. A handle queued twice tests false the second time.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                retire({component});
                component->EndLifetime();
                auto& list = component->_object->_components;
                const auto place = std::ranges::find(list, component.Get(), &std::unique_ptr<Component>::get);
                // Moved out before the erase, so the destructor runs when the list is whole again.
                const std::unique_ptr<Component> removed = std::move(*place);
                list.erase(place);
            }
        }
        for (const ObjectRef& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                remove(*object);
            }
        }
    }
}

void Scene::retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        // `_isLeaving` forces the liveness to false, so a live component gets `OnDisable` before
        // `OnDestroy`, and a second pass skips it. One that was never created gets neither.
        if (!std::exchange(component->_isLeaving, true) && component->_isCreated) {
            component->refreshLiveness();
            CallFor(component, [&] { component->OnDestroy(); });
        }
    }
}

void Scene::remove(SceneObject& object) {
    // The last callbacks may still add to the hierarchy.
    std::vector<Ref<Component>> components = object.ComponentsInChildren(Search::IncludeInactive);
    while (std::ranges::any_of(components, [](const auto& component) { return !component->_isLeaving; })) {
        retire(components);
        components = object.ComponentsInChildren(Search::IncludeInactive);
    }
    object._isActive = false;
    object.refreshActivity();

    std::vector<ObjectRef> objects;
    collectObjects(&object, objects);
    std::vector<Ref<Owner>> owners(components.begin(), components.end());
    owners.insert(owners.end(), objects.begin(), objects.end());

    // All are marked before any task ends, so that the end of one resumes no other flow of the same hierarchy.
    for (const Ref<Owner>& owner : owners) {
        // The mark also makes `AttachTo` fail, so nothing new can join these owners while their
        // tasks end.
        owner->_hasEnded = true;
    }
    for (const Ref<Owner>& owner : owners) {
        owner->EndLifetime();
    }
    object.detach();
}

} // namespace Engine
