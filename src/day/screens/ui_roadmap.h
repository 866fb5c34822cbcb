#pragma once

#include "core/game.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
} // namespace Engine

namespace Pellbrook {

class PlayableDirectorPlayer;
class UIRoadmapNode;

struct UIRoadmapFields {
    /// The picture of one node.
    struct Icon {
        int Index = 0;
        SpritePtr Sprite;
    };

    /// Moves on from one node to the next; it has the tracks "CurrentNode" and "NextNode".
    Ref<PlayableDirectorPlayer> _timeline;
    std::vector<Ref<UIRoadmapNode>> _nodes;
    std::vector<Icon> _icons; ///< Of two for one node, the first counts.
    Ref<Image> _faceIcon;
    Ref<RectTransform> _startPosition;
    Ref<RectTransform> _endPosition;
    Ref<Button> _nextButton;
};

/// The path of days that is shown when one has ended. It starts hidden.
class UIRoadmap : public Authored<UIRoadmapFields> {
public:
    static constexpr int Count = 30;

    /// The node of the day just completed.
    int Head() const { return _head; }
    /// Lays the path out for that node. The last node has no next one: its showing starts the path afresh.
    void SetHead(int head);

    /// Ends, hidden again, when the player has gone on.
    Task<> ShowAsync(CancellationToken ct = {});

private:
    void OnCreate() override;

    bool hasNextNode() const { return _head < Count - 1; }
    SpritePtr pictureOf(int index) const;

    int _head = 0;
};

} // namespace Pellbrook
