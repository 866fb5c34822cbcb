#pragma once

#include "engine/scene/owner.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespace.
std::string ReadableTypeName(const std::type_info& type);

namespace Detail {

[[noreturn]] void RaiseDeadRef(const std::type_info& pointerType, bool wasSet);

/// True while the fields of a copied hierarchy are filled in.
inline bool isRemappingRefs = false;

/// Where `id` names an original, changes it to the copy's and returns the address within the copy.
void* RemapRef(OwnerId& id, void* target);

} // namespace Detail

/// A handle to an owner, or to an interface of one. It tests false once the owner is gone, and following it then
/// raises an error. `T` may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _id(target ? target->Id() : OwnerId{}) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// For an interface `target` of `owner`.
    Ref(T* target, const Owner& owner) : _target(target), _id(target ? owner.Id() : OwnerId{}) {}

    Ref(const Ref& other) : _target(other._target), _id(other._id) { remap(); }

    Ref& operator=(const Ref& other) {
        _target = other._target;
        _id = other._id;
        remap();
        return *this;
    }

    explicit operator bool() const { return Detail::slotGenerations[_id.Slot] == _id.Generation; }

    /// Null when it is gone. Never keep the pointer across a frame.
    T* Get() const { return *this ? _target : nullptr; }

    T* operator->() const {
        if (!*this) {
            Detail::RaiseDeadRef(typeid(T*), _id.Slot != 0);
        }
        return _target;
    }

    T& operator*() const { return *operator->(); }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast._target = dynamic_cast<U*>(Get());
        cast._id = cast._target ? _id : OwnerId{};
        return cast;
    }

    OwnerId Id() const { return _id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class>
    friend class Ref;

    void remap() {
        if (Detail::isRemappingRefs) [[unlikely]] {
            void* target = const_cast<std::remove_const_t<T>*>(_target);
            _target = static_cast<T*>(Detail::RemapRef(_id, target));
        }
    }

    T* _target = nullptr;
    OwnerId _id;
};

} // namespace Engine
