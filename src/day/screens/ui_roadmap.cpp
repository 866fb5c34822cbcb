/*
 * Lays out the path around the head node and shows it until the next button is clicked. SetHead
 * comes first: it binds the timeline to the head and the node after it, and gives every node its
 * picture and state. ShowAsync then plays the move between the two, or, when the head is the last
 * node, lays the path out from node 0 without a move.
 */
#include "day/screens/ui_roadmap.h"

#include "core/helpers/playable_director_player.h"
#include "day/screens/screen_exit.h"
#include "day/screens/ui_roadmap_node.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Pellbrook {
namespace {

// With head 3, nodes 0 to 2 are Checked, node 3 is Selected and the rest are Default.
UIRoadmapNode::State stateOf(int index, int head) {
    if (index == head) {
        return UIRoadmapNode::State::Selected;
    }
    return index < head ? UIRoadmapNode::State::Checked : UIRoadmapNode::State::Default;
}

} // namespace

void UIRoadmap::SetHead(int head) {
    _head = head;
    // A head of 29 or more only has its number stored; the nodes keep their last layout until
    // ShowAsync starts the path afresh.
    if (!hasNextNode()) {
        return;
    }
    // A negative head passes the test above, so it is refused here, before it can index the nodes.
    if (head < 0 || std::ssize(_nodes) < Count) {
        Raise("A roadmap of {} nodes cannot be laid out for node {}", _nodes.size(), head);
    }
    const Ref<UIRoadmapNode> current = _nodes[head];
    const Ref<UIRoadmapNode> next = _nodes[head + 1];
    _timeline->Director()->Bind("CurrentNode", current->Animator()->Object());
    _timeline->Director()->Bind("NextNode", next->Animator()->Object());
    _startPosition->SetAnchoredPosition(current->AnchoredPosition());
    _endPosition->SetAnchoredPosition(next->AnchoredPosition());
    _faceIcon->Rectangle()->SetAnchoredPosition(current->AnchoredPosition());

    for (int index = 0; index < Count; ++index) {
        _nodes[index]->SetSprite(pictureOf(index));
        _nodes[index]->SetState(stateOf(index, head));
    }
}

Task<> UIRoadmap::ShowAsync(CancellationToken ct) {
    co_await NextFrame(ct);
    Object()->SetActive(true);
    if (hasNextNode()) {
        _timeline->SetNormalizedTime(0);
        _timeline->Play();
    } else {
        // This also changes Head() to 0.
        SetHead(0);
        // The fresh path's first node is the day to come, not one just done, so it shows its picture.
        _nodes[0]->SetState(UIRoadmapNode::State::Default);
    }
    co_await _nextButton->OnClick.FirstAsync(ct);
    _timeline->Kill();
    co_await FadeOutScreenAsync(Object());
}

// Not on its first frame, which may come after its first showing has begun.
void UIRoadmap::OnCreate() {
    Object()->SetActive(false);
}

// A node without an icon gets null, which clears its picture.
SpritePtr UIRoadmap::pictureOf(int index) const {
    const auto icon = std::ranges::find(_icons, index, &Icon::Index);
    return icon == _icons.end() ? nullptr : icon->Sprite;
}

} // namespace Pellbrook
