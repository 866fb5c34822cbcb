#pragma once

#include "core/game.h"
#include "engine/runtime/random.h"

#include <iterator>

/// Utilities for anything that a range-based `for` can walk.
namespace Pellbrook::IEnumerableExtensions {

template <class Source>
using Element = std::iter_value_t<decltype(std::begin(std::declval<Source&>()))>;

/// `action` takes the element, and may take its position too. Gives the source back, so that calls chain.
template <class Source, class Action>
Source&& ForEach(Source&& source, Action action) {
    int position = 0;
    for (auto&& element : source) {
        if constexpr (std::is_invocable_v<Action&, decltype(element), int>) {
            action(element, position++);
        } else {
            action(element);
        }
    }
    return std::forward<Source>(source);
}

template <class Source>
bool IsEmpty(const Source& source) {
    return std::begin(source) == std::end(source);
}

/// Takes a sequence, or a pointer or an optional that may hold one.
template <class Source>
bool IsNullOrEmpty(const Source& source) {
    if constexpr (requires { std::begin(*source); }) {
        return !source || IsEmpty(*source);
    } else {
        return IsEmpty(source);
    }
}

/// The elements of a source over and over; nothing at all when it is empty. The source must outlive it.
template <class Source>
class Repetition {
public:
    struct Iterator {
        const Source* Whole;
        decltype(std::begin(std::declval<const Source&>())) Place;

        decltype(auto) operator*() const { return *Place; }
        bool operator==(std::default_sentinel_t) const { return Place == std::end(*Whole); }
        Iterator& operator++() {
            if (++Place == std::end(*Whole)) {
                Place = std::begin(*Whole);
            }
            return *this;
        }
    };

    explicit Repetition(const Source& source) : _source(&source) {}

    Iterator begin() const { return {_source, std::begin(*_source)}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const Source* _source;
};

template <class Source>
Repetition<Source> Repeat(const Source& source) {
    return Repetition<Source>(source);
}

template <class Source>
void Repeat(const Source&&) = delete;

/// The elements in random order, as a new list.
template <class Source>
std::vector<Element<Source>> Shuffle(const Source& source, RandomSource& random = Random()) {
    std::vector<Element<Source>> shuffled(std::begin(source), std::end(source));
    for (int count = static_cast<int>(shuffled.size()); count > 1; --count) {
        std::swap(shuffled[random.Range(0, count)], shuffled[count - 1]);
    }
    return shuffled;
}

/// One element at random. Raises for an empty source.
template <class Source>
Element<Source> Sample(const Source& source) {
    if (IsEmpty(source)) {
        Raise("There is no element to sample");
    }
    if constexpr (requires { std::size(source); }) {
        return *std::next(std::begin(source), Random().Range(0, static_cast<int>(std::size(source))));
    } else {
        return Shuffle(source).front();
    }
}

} // namespace Pellbrook::IEnumerableExtensions
