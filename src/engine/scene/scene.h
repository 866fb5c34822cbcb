#pragma once

#include "engine/scene/scene_object.h"

#include <optional>

namespace Engine {

/// All scene objects of the run. It calls their components, and destroys and loads at the end of the frame.
class Scene : public Owner {
public:
    Scene();

    /// At the end of the frame, replaces the objects that do not outlive scenes by the template "Scenes/" + `name`.
    static void Load(std::string name);
    /// The same at once. Only for a host, between frames.
    static void LoadNow(std::string name);
    static const std::string& LoadedName();

    /// A scene loaded at the end of the frame has not had its first-frame callbacks yet, which set it up: until they
    /// have run, it shows as authored, not as it will look.
    static bool HasJustLoaded();
    /// In the frame after that, whose first-frame callbacks have set the loaded scene up: it is shown from the next.
    static bool HasJustBeenSetUp();

    static std::vector<ObjectRef> Roots();
    static int ObjectCount();

    /// Every `T` on an active object. It walks the whole scene: for tools and set-up, not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const ObjectRef& root : Roots()) {
            if (root->IsActive()) {
                std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(found));
            }
        }
        return found;
    }

    template <class T>
    static Ref<T> FindFirst() {
        const std::vector<Ref<T>> found = FindAll<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

    /// The end of the run.
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    struct TickList {
        Component::Tick Tick;
        void (Component::*Call)();
        std::vector<Ref<Component>> Listed;
    };

    void schedule(Component& component);
    void runFirstFrames();
    static void run(TickList& list);
    void endFrame();
    void removeDoomed();
    static void retire(const std::vector<Ref<Component>>& components);
    static void remove(SceneObject& object);

    SceneObject::ObjectList _roots;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    TickList _fixedSteps{Component::FixedStepTick, &Component::OnFixedStep, {}};
    TickList _updates{Component::UpdateTick, &Component::OnUpdate, {}};
    TickList _lateUpdates{Component::LateUpdateTick, &Component::OnLateUpdate, {}};
    std::vector<ObjectRef> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::optional<std::string> _requestedName;
    std::string _loadedName;
    bool _hasJustLoaded = false;
    bool _hasJustBeenSetUp = false;
};

} // namespace Engine
