#pragma once

#include "engine/runtime/application.h"
#include "engine/scene/ref.h"

namespace Engine {

/// The live components of one type, in the order in which they were enabled: how a system finds what it drives.
/// A component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(Ref<T> member) {
        Roster& roster = Service<Roster>();
        roster._members.push_back(member);
        ++roster._version;
    }

    static void Leave(Ref<T> member) {
        Roster& roster = Service<Roster>();
        std::erase(roster._members, member);
        ++roster._version;
    }

    /// Iterate over a copy where the loop calls game code.
    static const std::vector<Ref<T>>& Members() { return Service<Roster>()._members; }

    /// Changes whenever one joins or leaves.
    static std::uint64_t Version() { return Service<Roster>()._version; }

private:
    std::vector<Ref<T>> _members;
    std::uint64_t _version = 0;
};

} // namespace Engine
