#pragma once

#include "core/game.h"

namespace Pellbrook::Playtest {

/// What the autoplayer turns to first, from the last to the first.
enum class Attention { Home, Level, Screen, Dialog };

/// How the autoplayer deals with each thing that can ask for the player's attention.
///
/// A script runs while its component is live and nothing more urgent is. When it ends it is started again, and it may
/// be broken off at any wait: so it looks at how things stand, and makes the next move or moves. It reads what it
/// likes, and acts only through `Finger`.
class PlayerTable {
public:
    struct Row {
        Attention Urgency = Attention::Level;
        std::function<Task<>(Ref<Component>)> Script;
    };

    /// With all rows.
    PlayerTable();

    template <class T>
    void Add(Task<> (*script)(Ref<T>), Attention urgency = Attention::Level) {
        _rows[&typeid(T)] = {urgency, [script](Ref<Component> subject) { return script(subject.As<T>()); }};
    }

    /// Null for a component that asks nothing of the player.
    const Row* Find(const Component& component) const {
        const auto found = _rows.find(&typeid(component));
        return found == _rows.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<const std::type_info*, Row> _rows;
};

} // namespace Pellbrook::Playtest
