#pragma once

#include "engine/scene/builder.h"

#include <functional>

namespace Engine {

/// A recipe for a hierarchy of objects: a name, and a function that describes the root. The default one is empty.
class ObjectTemplate {
public:
    using Describe = std::function<void(Builder root)>;
    /// Models what an instance shows, so that building one later finds it modelled. It must touch no scene object,
    /// since it may run on a worker thread.
    using Ready = std::function<void()>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Describe describe, Ready ready = {})
        : _name(std::move(name)), _describe(std::move(describe)), _ready(std::move(ready)) {}

    explicit operator bool() const { return _describe != nullptr; }
    const std::string& Name() const { return _name; }

    /// Builds an instance under `parent`, with the template's name, and then runs its creation callbacks.
    ObjectRef Instantiate(ObjectRef parent = {}) const;

    /// Runs what the template gave to ready its instances, if anything. Any thread may call it.
    void ReadyInstances() const;

private:
    std::string _name;
    Describe _describe;
    Ready _ready;
};

/// Puts a template into the asset catalogue. Its name is the part of the key after the last slash.
void RegisterTemplate(const std::string& key, ObjectTemplate::Describe describe, ObjectTemplate::Ready ready = {});

/// The catalogue's template under that key, or an empty one.
ObjectTemplate FindTemplate(const std::string& key);

/// An instance of the catalogue's template; raises when there is none under that key.
ObjectRef Instantiate(const std::string& key, ObjectRef parent = {});

} // namespace Engine
