/*
 * Changes scene objects through chained calls: each step alters the object behind the builder and
 * returns a copy of the builder, so the order of a chain is the order in which the object changes.
 * The canvas functions at the end start such chains on an existing object, and `Child` carries
 * them down the tree.
 */
#include "engine/ui/ui_builder.h"

#include "engine/ui/hit_area.h"

namespace Engine {

UiBuilder::UiBuilder(Builder object) : _builder(object) {
    if (!object->Get<RectTransform>()) {
        object.Add<RectTransform>();
    }
}

UiBuilder UiBuilder::Child(std::string name) const {
    return UiBuilder(_builder.Child(std::move(name))).Inset({});
}

UiBuilder UiBuilder::Place(Vec2 anchor, Vec2 offset, Vec2 size) const {
    const Ref<RectTransform> rect = *this;
    rect->SetLayout({{anchor, anchor}, rect->_pivot, size}, offset);
    return *this;
}

UiBuilder UiBuilder::Inset(const Insets& insets) const {
    const Ref<RectTransform> rect = *this;
    // Stretched between opposite corners, the rectangle's size is the parent's plus this delta.
    // With insets of 10 at the left and 30 at the right the delta is -40; at pivot 0.5 the offset
    // is 10 - 20 = -10, so in a parent 200 wide it spans 10 to 170.
    const Vec2 sizeDelta = -insets.Low() - insets.High();
    rect->SetLayout({{Anchor::BottomLeft, Anchor::TopRight}, rect->_pivot, sizeDelta},
                    insets.Low() + sizeDelta * rect->_pivot);
    return *this;
}

// Keeps the anchored position, so the rectangle shifts about that point. Call it before `Inset`,
// whose offset is worked out from the pivot of the moment.
UiBuilder UiBuilder::Pivot(Vec2 pivot) const {
    const Ref<RectTransform> rect = *this;
    rect->SetLayout({rect->_anchors, pivot, rect->_sizeDelta}, rect->AnchoredPosition());
    return *this;
}

UiBuilder UiBuilder::Turned(float degrees) const {
    _builder.Turned({0, 0, degrees});
    return *this;
}

UiBuilder UiBuilder::Scaled(float scale) const {
    _builder.Scaled(scale);
    return *this;
}

UiBuilder UiBuilder::Inactive() const {
    _builder.Inactive();
    return *this;
}

UiBuilder UiBuilder::Shows(SpritePtr sprite, Color tint) const {
    Add<Image>({._sprite = std::move(sprite)})->SetTint(tint);
    return *this;
}

UiBuilder UiBuilder::ShowsIcon(SpritePtr sprite, Color tint) const {
    Add<Image>({._sprite = std::move(sprite), ._keepsShape = true})->SetTint(tint);
    return *this;
}

UiBuilder UiBuilder::Filled(const ImageFill& fill, float amount) const {
    // The conversion raises when there is no `Image`, so `Shows` or `ShowsIcon` comes first.
    const Ref<Image> image = *this;
    image->_fill = fill;
    image->SetFillAmount(amount);
    return *this;
}

UiBuilder UiBuilder::Says(std::string text, const TextStyle& style) const {
    const Ref<Text> label = _builder->Get<Text>() ? Get<Text>() : Add<Text>();
    label->SetStyle(style);
    label->SetText(std::move(text));
    return *this;
}

UiBuilder UiBuilder::CatchesPointer(float margin) const {
    return With<HitArea>({._margin = margin});
}

UiBuilder OverlayCanvas(Builder object, int order) {
    const UiBuilder screen(object);
    screen.Add<Canvas>({._order = order})->Align();
    return screen;
}

UiBuilder WorldCanvas(Builder object, Vec2 size, float width, CanvasSpace space) {
    // A `size.x` of 800 shown 2 metres wide gives a scale of 0.0025; `size.x` must not be zero.
    const UiBuilder board(object.Scaled(width / size.x));
    board.Get<RectTransform>()->SetSizeDelta(size);
    return board.With<Canvas>({._space = space});
}

} // namespace Engine
