#pragma once

#include "engine/math/random_source.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {

/// Plays the game by touch: looks for what asks for attention, and runs its script.
class Autoplayer : public Owner {
public:
    /// Between two frames, for as long as it is to play.
    void Tick();

    /// Breaks off what it was doing, and lifts the finger.
    void Stop();

    /// The most urgent thing that asks for attention now; nothing when there is none.
    std::optional<Attention> MostUrgent() const;

private:
    Ref<Component> findSubject() const;

    PlayerTable _table;
    Ref<Component> _subject;
    Task<> _script;
    double _nextLookAt = 0;
};

/// The autoplayer's own whims, apart from the game's random numbers.
RandomSource& Whim();

} // namespace Pellbrook::Playtest
