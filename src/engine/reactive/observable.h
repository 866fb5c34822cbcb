#pragma once

#include "engine/reactive/subscription.h"
#include "engine/runtime/time.h"
#include "engine/scene/owner_scope.h"
#include "engine/tasks/task.h"

namespace Engine {

namespace Detail {
/// `Frame::CallNext`, which this header cannot include.
void CallNextFrame(std::function<void()> call);
} // namespace Detail

/// The receiving end of a stream, as the stream's source sees it.
template <class T = Unit>
struct Observer {
    Subscription Link;
    std::function<void(const T&)> OnValue;
    std::function<void()> OnEnd;

    void Emit(const T& value = {}) const {
        if (Link.IsActive()) {
            OnValue(value);
        }
    }

    /// Ends the stream, and with it the subscription.
    void Complete() const {
        const Subscription link = Link;
        if (link.IsActive() && OnEnd) {
            OnEnd();
        }
        link.Dispose();
    }
};

/// A stream of values, which does nothing until it is subscribed. Awaiting it gives its first value.
template <class T = Unit>
class Observable {
public:
    /// `onSubscribe` runs for each subscriber; it cleans up through `observer.Link.OnDispose`.
    explicit Observable(std::function<void(Observer<T>)> onSubscribe) : _onSubscribe(std::move(onSubscribe)) {}

    /// Calls `handler`, which takes the value or nothing, until `owner` ends. A failure ends only that one call.
    template <class Handler>
    Subscription Subscribe(Ref<Owner> owner, Handler handler, std::function<void()> onEnd = {}) const {
        const Subscription link(owner);
        const auto onValue = [owner, handler = std::move(handler)](const T& value) mutable {
            CallFor(owner, [&] {
                if constexpr (std::is_invocable_v<Handler&, const T&>) {
                    handler(value);
                } else {
                    handler();
                }
            });
        };
        if (onEnd) {
            onEnd = [owner, onEnd] { CallFor(owner, onEnd); };
        }
        Attach({link, onValue, std::move(onEnd)});
        return link;
    }

    /// How one stream is built on another.
    void Attach(Observer<T> observer) const { _onSubscribe(std::move(observer)); }

    /// The first value. Cancelled, ending the subscription, by `ct` or when the stream ends without a value.
    Task<T> FirstAsync(CancellationToken ct = {}) const {
        const auto state = std::make_shared<Detail::TaskState<T>>();
        const std::weak_ptr weak = state;
        const Subscription link(&Owner::Current());
        state->KeepAlive(link.Scoped());
        state->KeepAlive(ct.OnCancel([link] { link.Dispose(); }).Scoped());
        link.OnDispose([weak] {
            if (const auto waiting = weak.lock()) {
                waiting->Cancel();
            }
        });
        if (link.IsActive()) {
            Attach({link, [weak](const T& value) {
                        if (const auto waiting = weak.lock()) {
                            waiting->Value = value;
                            waiting->Succeed();
                        }
                    }});
        }
        return Task<T>(state);
    }

    Task<T> AsTask() const { return FirstAsync(); }

    /// Only the values that pass `test`, which takes the value or nothing.
    template <class Test>
    Observable Where(Test test) const {
        return relay([test](const Observer<T>& next, const T& value) {
            bool passes = false;
            if constexpr (std::is_invocable_v<Test, const T&>) {
                passes = test(value);
            } else {
                passes = test();
            }
            if (passes) {
                next.Emit(value);
            }
        });
    }

    template <class Convert, class U = std::invoke_result_t<Convert, const T&>>
    Observable<U> Select(Convert convert) const {
        return relay<U>([convert](const Observer<U>& next, const T& value) { next.Emit(convert(value)); });
    }

    /// The first value, then the end.
    Observable First() const {
        return relay([isTaken = false](const Observer<T>& next, const T& value) mutable {
            if (!std::exchange(isTaken, true)) {
                next.Emit(value);
                next.Complete();
            }
        });
    }

    /// Drops the values that come within `seconds` of game time after one that it passed on.
    Observable Throttle(float seconds) const {
        return relay([seconds, openAt = 0.0](const Observer<T>& next, const T& value) mutable {
            if (Time::Now() >= openAt) {
                openAt = Time::Now() + seconds;
                next.Emit(value);
            }
        });
    }

    /// Every value, in order, one frame later.
    Observable DelayFrame() const {
        return Observable([source = *this](Observer<T> observer) {
            const auto next = std::make_shared<Observer<T>>(std::move(observer));
            source.Attach({next->Link.Child(),
                           [next](const T& value) { Detail::CallNextFrame([next, value] { next->Emit(value); }); },
                           [next] { Detail::CallNextFrame([next] { next->Complete(); }); }});
        });
    }

    /// The values of both streams; it ends when both have.
    Observable Merge(Observable other) const {
        return Observable([sources = std::vector<Observable>{*this, other}](Observer<T> next) {
            const auto open = std::make_shared<std::size_t>(sources.size());
            for (const Observable& source : sources) {
                source.Attach({next.Link.Child(), [next](const T& value) { next.Emit(value); },
                               [next, open] {
                                   if (--*open == 0) {
                                       next.Complete();
                                   }
                               }});
            }
        });
    }

private:
    /// A stream whose subscribers each get a copy of `step`, which is called with every value of this one.
    template <class U = T, class Step>
    Observable<U> relay(Step step) const {
        return Observable<U>([source = *this, step](Observer<U> next) {
            source.Attach({next.Link, [next, step = step](const T& value) mutable { step(next, value); }, next.OnEnd});
        });
    }

    std::function<void(Observer<T>)> _onSubscribe;
};

} // namespace Engine
