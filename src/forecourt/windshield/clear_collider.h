#pragma once

#include "core/game.h"

namespace Pellbrook::CarWindshieldClean {

/// A dirt marker: a collider that the water removes.
class ClearCollider : public Component {
public:
    using Callback = std::function<void()>;

    void SetDeleteCallback(Callback callback) { _deleteCallback = std::move(callback); }

    /// Reports the marker and removes it at the end of the frame. The jet and its drops often reach a marker in the
    /// same frame; only the first report counts.
    void DeleteCollider();

    bool IsDeleted() const { return _isDeleted; }

private:
    Callback _deleteCallback;
    bool _isDeleted = false;
};

/// The parent of one phase's dirt markers, which counts how many of them are gone.
class ClearColliderParent : public Component {
public:
    int InitialColliderCount() const { return _initialColliderCount; }
    int DeleteColliderCount() const { return _deleteColliderCount; }
    /// The share of the markers that are gone.
    float ClearRatio() const;

private:
    void OnCreate() override;
    void NotifyDeleteCollider() { ++_deleteColliderCount; }

    int _initialColliderCount = 0;
    int _deleteColliderCount = 0;
};

} // namespace Pellbrook::CarWindshieldClean
