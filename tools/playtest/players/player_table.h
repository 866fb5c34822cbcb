#pragma once

#include "core/game.h"
#include "core/innergame/inner_game.h"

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
        /// Whether its live component asks for the player now; always when empty.
        std::function<bool(const Component&)> IsAsking;
    };

    /// With all rows.
    PlayerTable();

    /// A small game of a level asks only while it runs, so that the one that runs is played and not its neighbours.
    template <class T>
    void Add(Task<> (*script)(Ref<T>), Attention urgency = Attention::Level) {
        Row row{urgency, [script](Ref<Component> subject) { return script(subject.As<T>()); }, {}};
        if constexpr (std::is_base_of_v<Inner::InnerGame, T>) {
            row.IsAsking = [](const Component& game) { return isRunning(static_cast<const Inner::InnerGame&>(game)); };
        }
        _rows[&typeid(T)] = std::move(row);
    }

    /// Null for a component that asks nothing of the player.
    const Row* Find(const Component& component) const {
        const auto found = _rows.find(&typeid(component));
        return found == _rows.end() ? nullptr : &found->second;
    }

private:
    static bool isRunning(const Inner::InnerGame& game) {
        const Inner::GameState::Kind kind = game.State.CurrentState.Value();
        return kind == Inner::GameState::Kind::Start || kind == Inner::GameState::Kind::Play;
    }

    std::unordered_map<const std::type_info*, Row> _rows;
};

} // namespace Pellbrook::Playtest
