#pragma once

#include "core/game.h"

namespace Pellbrook::Robbery {

struct BagGroupFields {
    /// One for each fill state, in the order of `BagGroup::State`.
    std::vector<ObjectRef> _bags;
    int _state = 0;
};

/// The robber's money bag, which grows a size with every catch. Exactly the bag of the present state is shown.
class BagGroup : public Authored<BagGroupFields> {
public:
    enum class State { Empty, Half, Full };

    void Show();
    void Hide();

    /// One size larger; false, changing nothing, once it is full.
    bool MoveNext();
    void SetState(State state);
    State CurrentState() const { return static_cast<State>(_state); }

private:
    void OnFirstFrame() override { Hide(); }
};

} // namespace Pellbrook::Robbery
