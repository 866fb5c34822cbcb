#pragma once

#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <optional>

namespace Engine {

/// For a cache that any thread may ask, and that makes its values outside its lock, since making one may take long or
/// ask the cache for another: whoever asks for a value that another thread is making waits for that one instead of
/// making it again. It holds only what is being made; the cache keeps what is made.
template <class Key, class Value>
class MadeOnce {
public:
    /// `known()`, called under `mutex`, gives the cache's value for `key` if it has one. Otherwise this thread makes it
    /// with `make()`, unlocked, and `keep(value)`, under `mutex`, stores it and gives what the askers get. Should
    /// making fail, every thread that waited for it fails alike, and the next to ask makes it anew.
    template <class Known, class Make, class Keep>
    Value Get(std::mutex& mutex, const Key& key, Known known, Make make, Keep keep) {
        std::promise<Value> made;
        std::shared_future<Value> othersMaking;
        {
            const std::scoped_lock lock(mutex);
            if (std::optional<Value> value = known()) {
                return *std::move(value);
            }
            const auto [making, isFirst] = _making.try_emplace(key, made.get_future().share());
            if (!isFirst) {
                othersMaking = making->second;
            }
        }
        if (othersMaking.valid()) {
            return othersMaking.get();
        }
        try {
            auto value = make();
            const std::scoped_lock lock(mutex);
            Value kept = keep(std::move(value));
            _making.erase(key);
            made.set_value(kept);
            return kept;
        } catch (...) {
            {
                const std::scoped_lock lock(mutex);
                _making.erase(key);
            }
            made.set_exception(std::current_exception());
            throw;
        }
    }

private:
    std::map<Key, std::shared_future<Value>> _making;
};

} // namespace Engine
