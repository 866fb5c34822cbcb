#pragma once

#include "engine/scene/builder.h"

#include <functional>

namespace Engine {

/// A recipe for a hierarchy of objects: a name, and a function that describes the root. The default one is empty.
class ObjectTemplate {
public:
    using Describe = std::function<void(Builder root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Describe describe) : _name(std::move(name)), _describe(std::move(describe)) {}

    explicit operator bool() const { return _describe != nullptr; }
    const std::string& Name() const { return _name; }

    /// Builds an instance under `parent`, with the template's name, and then runs its creation callbacks.
    ObjectRef Instantiate(ObjectRef parent = {}) const;

private:
    std::string _name;
    Describe _describe;
};

/// Puts a template into the asset catalogue. Its name is the part of the key after the last slash.
void RegisterTemplate(const std::string& key, ObjectTemplate::Describe describe);

/// An instance of the catalogue's template; raises when there is none under that key.
ObjectRef Instantiate(const std::string& key, ObjectRef parent = {});

} // namespace Engine
