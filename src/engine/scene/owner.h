#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class CancellationSource;
class CancellationToken;
class Owner;

/// Names one owner for ever: a slot is used again, its generation is not.
struct OwnerId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool operator==(const OwnerId&) const = default;
};

namespace Detail {
/// The present generation of each slot. Slot 0 is never live, so that an empty handle needs no test of its own.
inline std::vector<std::uint32_t> slotGenerations{1};
} // namespace Detail

/// Something that ends with its owner: a task, a tween, a subscription.
class Attachment {
public:
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    virtual ~Attachment() { Detach(); }

    /// False, attaching nothing, when the owner has ended already.
    bool AttachTo(Owner& owner);
    void Detach();

private:
    friend class Owner;

    /// Called once, after it has been detached.
    virtual void OnOwnerEnded() = 0;

    Owner* _attachedTo = nullptr;
    Attachment* _older = nullptr;
    Attachment* _newer = nullptr;
};

/// What a `Ref` can point at, and what tasks, tweens and subscriptions belong to. Scene objects and components are
/// owners; so is any plain object that runs flows of its own. Main thread only.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    OwnerId Id() const { return _id; }
    bool HasEnded() const { return _hasEnded; }

    /// Cancelled when this owner ends.
    CancellationToken Lifetime();

    /// Ends all that it owns, newest first. A plain owner whose tasks clean up after themselves with its members calls
    /// this at the top of its destructor.
    void EndLifetime();

    /// The owner whose callback or coroutine is running; the application outside any. It adopts what is started
    /// without naming an owner.
    static Owner& Current();

private:
    friend class Attachment;
    friend class Scene;

    OwnerId _id;
    bool _hasEnded = false;
    Attachment* _newest = nullptr;
    std::unique_ptr<CancellationSource> _cancellation;
};

} // namespace Engine
