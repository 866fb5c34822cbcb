/*
 * Builds the roadmap screen and the timeline that moves it on by a day. Nodes are set along the
 * road by RoadmapPoint, the marker hops between two empty objects, and the parts are collected in
 * UIRoadmap's fields, which go to the root once they are filled. The clips name their targets by
 * the child names given in addNode and addMarker, so Tick, Icon and Marker must be changed in both
 * places.
 */
#include "content/screens/roadmap_board.h"
#include "content/screens/roadmap_pictures.h"
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/ui/sprite_cache.h"
#include "core/helpers/playable_director_player.h"
#include "day/screens/ui_roadmap_node.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_tweens.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::Content {
namespace {

constexpr float NodeRadius = 60;

// The advance, in seconds: the day is ticked off, the marker hops, and the next day's picture swells.
constexpr float StampStart = 0.45f;
constexpr float HopStart = 0.85f;
constexpr float HopEnd = 1.35f;
constexpr float AdvanceTime = 1.8f;

struct HopFields {
    ObjectRef _from;
    ObjectRef _to;
};

/// Carries its object in an arc between two of its siblings.
class Hop : public Authored<HopFields> {
public:
    float Share() const { return _share; }

    // Moves the object at once, from the siblings' present positions; if they move later, it
    // follows only at the next call. Both must share its parent, since local positions are mixed.
    void SetShare(float share) {
        constexpr float Height = 70;
        _share = share;
        // A parabola that is 0 at both ends and 70 in the middle; a quarter of the way along it is
        // 52.5.
        const Vec3 lift(0, 4 * Height * share * (1 - share), 0);
        Object()->SetLocalPosition(Lerp(_from->LocalPosition(), _to->LocalPosition(), share) + lift);
    }

private:
    float _share = 0;
};

// Lets a clip animate the hop. Values pass as Vec4, of which only x is read back, and the animated
// object must carry a Hop.
constexpr ClipProperty<float> HopShare{
    {.Get = [](SceneObject& object) { return Vec4(object.Get<Hop>()->Share()); },
     .Set = [](SceneObject& object, Vec4 value) { object.Get<Hop>()->SetShare(value.x); }}};

// Every clip starts at 0 and lasts the whole timeline, so key times are the timeline's own. The
// tick settles at 0.75, the marker travels from 0.85 to 1.35, and the icon peaks at 1.5 and rests
// at 1.8.
TimelinePtr advanceTimeline() {
    ClipBuilder stamp("Stamp", AdvanceTime);
    stamp.Property("Tick", UiProperty::GroupAlpha, {{StampStart, 0}, {StampStart + 0.1f, 1}});
    // OutBack goes past its goal, so the tick dips just below full size before it settles.
    stamp.UniformScale("Tick", {{StampStart, 2.2f}, {StampStart + 0.3f, 1, Ease::OutBack}});
    ClipBuilder hop("Hop", AdvanceTime);
    hop.Property("Marker", HopShare, {{HopStart, 0}, {HopEnd, 1, Ease::InOutSine}});
    ClipBuilder swell("Swell", AdvanceTime);
    swell.UniformScale("Icon",
                       {{HopEnd, 1}, {HopEnd + 0.15f, 1.6f, Ease::OutQuad}, {AdvanceTime, 1.15f, Ease::OutBack}});
    return MakeTimeline({.Duration = AdvanceTime,
                         .Tracks = {{"", {{0, hop.Build()}}},
                                    {"CurrentNode", {{0, stamp.Build()}}},
                                    {"NextNode", {{0, swell.Build()}}}}});
}

SpritePtr nodeSprite(bool isDone) {
    return SharedSprite(isDone ? "RoadmapDone" : "RoadmapNode", {.Size = Vec2(160)}, [isDone](Painter& painter) {
        const Hue hue = isDone ? Hues::Teal : Hue{Colors::White, UiColors::Paper, UiColors::PaperLip, UiColors::Ink};
        const FlatShape face = FlatShape::Circle({0, 0}, NodeRadius);
        painter.FillOutlined(face | face.Moved({0, -10}), hue.Lip, RimWidth, hue.Rim);
        painter.Fill(face, VerticalGradient(-NodeRadius, hue.Bottom, NodeRadius, hue.Top));
        if (isDone) {
            const FlatShape tick =
                FlatShape::Capsule({-26, 0}, {-8, -19}, 10) | FlatShape::Capsule({-8, -19}, {27, 20}, 10);
            painter.FillOutlined(tick, Colors::White, RimWidth, hue.Rim);
        }
    });
}

SpritePtr haloSprite() {
    return SharedSprite("RoadmapHalo", {.Size = Vec2(190)}, [](Painter& painter) {
        painter.FillOutlined(FlatShape::Circle({0, -4}, NodeRadius + 17).Stroked(13), Hues::Red.Bottom, 4,
                             Colors::White);
    });
}

/// A map pin, whose tip is the middle of its bottom edge.
SpritePtr pinSprite() {
    return SharedSprite("RoadmapPin", {.Size = {150, 180}, .Overhang = Insets::All(10)}, [](Painter& painter) {
        const FlatShape head = FlatShape::Circle({0, 16}, 72);
        // The tip lies at -86 - 3 = -89, against the sprite's bottom edge at -90, so a bottom
        // pivot is a pivot on the tip.
        const FlatShape pin = head.Melted(FlatShape::Polygon({{-36, -36}, {36, -36}, {0, -86}}).Grown(3), 10);
        painter.FillOutlined(pin, VerticalGradient(-80, Hues::Red.Bottom, 80, Hues::Red.Top), RimWidth, Hues::Red.Rim);
        painter.Fill(head.Grown(-11), Color::Hex(0xFFF5E2));
    });
}

Ref<UIRoadmapNode> addNode(UiBuilder board, int index) {
    // Node 0 stands at the road's start and the last one at its end, with Count - 1 equal gaps
    // between them.
    const Vec2 place = RoadmapPoint(static_cast<float>(index) / (UIRoadmap::Count - 1));
    const UiBuilder node = board.Child("Node").Place(place, nodeSprite(false)->Size()).Shows(nodeSprite(false));
    // The fixed 0.76 sits on the parent, as the swell clip sets the icon's own scale: its final
    // 1.15 shows as about 0.87.
    const UiBuilder icon = node.Child("Picture").Scaled(0.76f).Child("Icon").Place({0, 0}, {0, 0}).ShowsIcon(nullptr);
    const UiBuilder tick = node.Child("Tick").Shows(nodeSprite(true)).With<CanvasGroup>();
    return node.Add<UIRoadmapNode>(
        {._animator = node.Add<Animator>(), ._rectTransform = node, ._icon = icon, ._checkMarkGroup = tick});
}

/// A ring round a node, and the attendant's face on a pin above it.
UiBuilder addMarker(UiBuilder board, ObjectRef from, ObjectRef to) {
    const UiBuilder marker = board.Child("Marker").Place({0, 0}, haloSprite()->Size()).Shows(haloSprite());
    // The tip rests on the top of the node's face, and as it is also the pivot, scaling the pin
    // keeps it there.
    const UiBuilder pin = marker.Child("Pin").Pivot(Anchor::Bottom).Place({0, NodeRadius}, pinSprite()->Size());
    Sways(pin.Scaled(0.82f).Shows(pinSprite()), 5)
        .Child("Face")
        .Place({0, 18}, Vec2(112))
        .ShowsIcon(Icons::Get(Icon::Staff));
    return marker.With<Hop>({._from = from, ._to = to});
}

} // namespace

void DescribeRoadmapScreen(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Screen);
    BlurredBackdrop(screen);
    const UiBuilder board = PopsIn(screen.Child("Board").Place({0, -4}, RoadmapBoardSize));
    RoadmapBoard(board);
    Ribbon(board, Anchor::Top, {0, 140}, Localize("ROADMAP_TITLE"), Hues::Blue);

    // The same list as the day's, so that every node shows the picture of its own day.
    const auto pictures = RoadmapPictures(GameData::ParseGameData(RemoteConfigManager::LoadRemoteData().GameData));
    UIRoadmap::Fields roadmap;
    for (int index = 0; index < UIRoadmap::Count; ++index) {
        roadmap._nodes.push_back(addNode(board, index));
        roadmap._icons.push_back({index, Icons::Get(pictures[index])});
    }
    // Empty objects that serve as positions. They are made on the board so as to be siblings of
    // the marker, and before it, as its Hop is given both.
    roadmap._startPosition = board.Child("From").Place({0, 0}, {0, 0});
    roadmap._endPosition = board.Child("To").Place({0, 0}, {0, 0});
    roadmap._faceIcon = addMarker(board, roadmap._startPosition->Object(), roadmap._endPosition->Object());
    roadmap._timeline =
        board.Add<PlayableDirectorPlayer>({._director = board.Add<TimelineDirector>({._timeline = advanceTimeline()})});

    const UiBuilder slot = PopsIn(screen.Child("NextSlot").Place({0, -810}, {520, 180}), 0.25f);
    roadmap._nextButton = GlossyButton(Pulses(slot.Child("RoadmapNext"), 0.04f), {.LabelKey = "ROADMAP_NEXT"});
    root.Add<UIRoadmap>(roadmap);
}

} // namespace Pellbrook::Content
