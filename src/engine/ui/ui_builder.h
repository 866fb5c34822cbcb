#pragma once

#include "engine/base/error.h"
#include "engine/scene/builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {

/// Describes one rectangle of a screen. It converts to a handle to its object or to any component on it.
///
///     const UiBuilder screen = OverlayCanvas(root, 10);
///     const auto title = screen.Child("Title").Place(Anchor::Top, {0, -200}, {900, 120}).Says("Hello", style);
///     root.Add<Greeting>({._titleText = title});
class UiBuilder {
public:
    /// Gives the object a rectangle if it has none.
    explicit UiBuilder(Builder object);

    /// A new rectangle, which fills this one until it is placed.
    UiBuilder Child(std::string name) const;

    /// Puts its pivot at `offset` from a point of the parent's rectangle.
    UiBuilder Place(Vec2 anchor, Vec2 offset, Vec2 size) const;
    /// The same, from the parent's middle.
    UiBuilder Place(Vec2 offset, Vec2 size) const { return Place(Anchor::Center, offset, size); }
    /// Makes it stretch with the parent, this far inside its edges.
    UiBuilder Inset(const Insets& insets) const;
    /// The point of it that it is placed by, and that it turns and scales about. Its middle by default.
    UiBuilder Pivot(Vec2 pivot) const;

    /// Anticlockwise.
    UiBuilder Turned(float degrees) const;
    UiBuilder Scaled(float scale) const;
    UiBuilder Inactive() const;

    /// Adds an `Image` that stretches the sprite over the rectangle; with no sprite, the plain colour.
    UiBuilder Shows(SpritePtr sprite, Color tint = Colors::White) const;
    /// Adds an `Image` that fits the sprite inside the rectangle.
    UiBuilder ShowsIcon(SpritePtr sprite, Color tint = Colors::White) const;
    /// Makes its image show only a part.
    UiBuilder Filled(const ImageFill& fill, float amount) const;
    /// Adds a `Text`, or sets the one it has.
    UiBuilder Says(std::string text, const TextStyle& style) const;
    /// Adds a `HitArea`.
    UiBuilder CatchesPointer(float margin = 0) const;

    template <class T>
    Ref<T> Add() const {
        return _builder.Add<T>();
    }

    template <class T>
    Ref<T> Add(typename T::Fields fields) const {
        return _builder.Add<T>(std::move(fields));
    }

    template <class T>
    UiBuilder With() const {
        Add<T>();
        return *this;
    }

    template <class T>
    UiBuilder With(typename T::Fields fields) const {
        Add<T>(std::move(fields));
        return *this;
    }

    /// Raises when the object has no such component.
    template <class T>
    Ref<T> Get() const {
        const Ref<T> component = _builder->Get<T>();
        if (!component) {
            Raise("\"{}\" has no {}", _builder->Name, ReadableTypeName(typeid(T)));
        }
        return component;
    }

    Vec2 Size() const { return Get<RectTransform>()->Size(); }
    const ObjectRef& Object() const { return _builder.Object(); }
    SceneObject* operator->() const { return _builder.operator->(); }
    operator Builder() const { return _builder; }
    operator ObjectRef() const { return Object(); }

    template <std::derived_from<Component> T>
    operator Ref<T>() const {
        return Get<T>();
    }

private:
    Builder _builder;
};

/// Makes the object a canvas that covers the screen. Higher orders cover lower ones.
UiBuilder OverlayCanvas(Builder object, int order = 0);

/// Makes the object a canvas in the scene, `size` units large and `width` metres wide.
UiBuilder WorldCanvas(Builder object, Vec2 size, float width, CanvasSpace space = CanvasSpace::World);

} // namespace Engine
