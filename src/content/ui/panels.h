#pragma once

#include "content/ui/theme.h"
#include "engine/ui/ui_builder.h"

// Those that take `rect` dress a rectangle that has been placed, and give it back; the others add a child.

namespace Pellbrook::Content {

/// The part of an overlay that no notch covers: the parent for what sits at the screen's edges.
UiBuilder SafeFrame(UiBuilder screen);

/// Blurs and tints the scene behind a screen, fading in, and catches every touch. Add it first.
UiBuilder BlurredBackdrop(UiBuilder screen);
/// The same without the blur, for a dialog over another screen.
UiBuilder DimmedBackdrop(UiBuilder screen);

/// Slowly turning rays of light.
UiBuilder SunRays(UiBuilder rect, Color tint = Color::Hex(0x99CCFF, 0.6f));

/// A white window that catches touches.
UiBuilder Panel(UiBuilder rect);
/// A panel with a glossy title plate astride its top edge. Leave 110 free at the top.
UiBuilder TitledPanel(UiBuilder rect, const std::string& titleKey, const Hue& hue = Hues::Blue);
/// A tinted field that groups a row on a panel.
UiBuilder Card(UiBuilder rect, Color tint = Color::Hex(0xDCE4FA));

/// A white pill, about 94 high, with an optional icon over its left end. Gives its text.
UiBuilder Pill(UiBuilder rect, std::string text, SpritePtr icon = nullptr);

/// A speech balloon whose tail ends 76 below it, `tailX` right of its middle. The rectangle stays where it is, but its
/// pivot becomes the tip of the tail, so that it pops up from the speaker.
UiBuilder Balloon(UiBuilder rect, float tailX = 0);
/// A balloon with words in it. Gives its text.
UiBuilder SpeechBalloon(UiBuilder rect, std::string text, float tailX = 0);

/// An arched banner, 1000 by 160, at a point of its parent. Gives its text.
UiBuilder Ribbon(UiBuilder parent, Vec2 anchor, Vec2 offset, std::string text, const Hue& hue = Hues::Red);

/// Gives the image whose fill amount is the progress.
UiBuilder ProgressBar(UiBuilder rect, float amount = 0, const Hue& hue = Hues::Green);

/// An icon and a text side by side, centred together whatever the text: a coin and an amount. Gives the text.
UiBuilder IconAndText(UiBuilder rect, SpritePtr icon, std::string text, const TextStyle& style = TextStyles::Amount);

} // namespace Pellbrook::Content
