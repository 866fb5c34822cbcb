#pragma once

#include "engine/reactive/observable.h"

namespace Engine {
namespace Detail {

/// The subscribers of one source. They may come and go, and the source may be destroyed, during a dispatch.
template <class T>
class Audience {
public:
    void Add(Observer<T> observer) {
        if (_isClosed) {
            observer.Complete();
            return;
        }
        dropEnded();
        _observers.push_back(std::make_shared<Observer<T>>(std::move(observer)));
    }

    bool IsEmpty() const {
        return std::ranges::none_of(_observers, [](const auto& observer) { return observer->Link.IsActive(); });
    }

    void Emit(const T& value) {
        ++_dispatchDepth;
        for (std::size_t index = 0, count = _observers.size(); index < count; ++index) {
            const Observer<T>& observer = *_observers[index];
            Guarded([&] { observer.Emit(value); });
        }
        --_dispatchDepth;
        dropEnded();
    }

    /// Ends every subscription; only `announce` tells the subscribers that the stream has ended.
    void Close(bool announce) {
        _isClosed = true;
        for (const auto& observer : std::vector(_observers)) {
            announce ? observer->Complete() : observer->Link.Dispose();
        }
        dropEnded();
    }

private:
    void dropEnded() {
        if (_dispatchDepth == 0) {
            std::erase_if(_observers, [](const auto& observer) { return !observer->Link.IsActive(); });
        }
    }

    std::vector<std::shared_ptr<Observer<T>>> _observers;
    int _dispatchDepth = 0;
    bool _isClosed = false;
};

} // namespace Detail

/// An event: subscribers hear, in the order in which they subscribed, what is emitted after they did.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<Detail::Audience<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { _audience->Close(false); }

    void Emit(T value = {}) const { std::shared_ptr(_audience)->Emit(value); }

    /// Tells the subscribers that the stream has ended.
    void Complete() const { std::shared_ptr(_audience)->Close(true); }

    bool HasSubscribers() const { return !_audience->IsEmpty(); }

private:
    explicit Subject(const std::shared_ptr<Detail::Audience<T>>& audience)
        : Observable<T>([audience](Observer<T> observer) { audience->Add(std::move(observer)); }),
          _audience(audience) {}

    std::shared_ptr<Detail::Audience<T>> _audience;
};

} // namespace Engine
