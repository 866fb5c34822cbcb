#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

#include <string>

namespace Engine {

struct TextFields {
    std::string _text;
    TextStyle _style; ///< Its fill is not read: the tint is the colour of the letters.
};

/// Shows UTF-8 text in its rectangle, wrapped and shrunk to fit.
class Text : public Authored<TextFields, Graphic> {
public:
    const std::string& GetText() const { return _text; }
    /// Cheap when the text is the same as before.
    void SetText(std::string text);

    /// Sets the tint to the style's fill.
    void SetStyle(const TextStyle& style);

    /// How it is set in its rectangle now.
    const TextLayout& Layout();
    /// Its width at full size, with no wrapping.
    float PreferredWidth() const;

    void Draw(CanvasBatch& batch) override;
    std::function<void()> Readying(const CanvasBatch& batch) override;

protected:
    /// Lets a derived text move the corners of its glyphs, in the object's own space, just before they are drawn.
    virtual void BendCorners(std::span<Vec3> /*corners*/) {}

private:
    void OnLateUpdate() override;

    TextLayout _layout;
    const Typeface* _laidOutWith = nullptr;
    Rect _laidOutIn;
};

} // namespace Engine
