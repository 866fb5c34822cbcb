#pragma once

#include "engine/reactive/subject.h"

namespace Engine {

/// A value that can be watched: a subscriber first hears the present value, then every change.
template <class T>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<State>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() { _state->Watchers.Close(false); }

    const T& Value() const { return _state->Value; }

    /// Setting the value that it holds tells nobody.
    void Set(T value) {
        if (const std::shared_ptr state = _state; !(state->Value == value)) {
            state->Value = value;
            state->Watchers.Emit(value);
        }
    }

    /// For counters.
    void Add(T amount) { Set(Value() + amount); }

private:
    struct State {
        explicit State(T initial) : Value(std::move(initial)) {}

        T Value;
        Detail::Audience<T> Watchers;
    };

    explicit ReactiveProperty(const std::shared_ptr<State>& state)
        : Observable<T>([state](Observer<T> observer) {
              const auto shared = std::make_shared<Observer<T>>(std::move(observer));
              state->Watchers.Add({shared->Link, [shared](const T& value) { shared->Emit(value); }, shared->OnEnd});
              shared->Emit(T(state->Value));
          }),
          _state(state) {}

    std::shared_ptr<State> _state;
};

} // namespace Engine
