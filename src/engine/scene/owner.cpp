/*
 * Gives each owner a slot and generation that handles are checked against, and keeps its
 * attachments in a linked list with the newest at the head. Ending an owner detaches and notifies
 * them from that head, then cancels its lifetime token.
 */
#include "engine/scene/owner.h"

#include "engine/base/error.h"
#include "engine/runtime/application.h"
#include "engine/scene/owner_scope.h"
#include "engine/tasks/cancellation.h"

#include <cxxabi.h>

namespace Engine {
namespace {

std::vector<std::uint32_t> freeSlots;
Ref<Owner> currentOwner;

OwnerId takeSlot() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Detail::slotGenerations.size()));
        // Generations start at 1 and an empty handle holds 0, so it never matches slot 0.
        Detail::slotGenerations.push_back(1);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, Detail::slotGenerations[slot]};
}

} // namespace

bool Attachment::AttachTo(Owner& owner) {
    Detach();
    if (owner._hasEnded) {
        return false;
    }
    _attachedTo = &owner;
    _older = std::exchange(owner._newest, this);
    if (_older) {
        _older->_newer = this;
    }
    return true;
}

void Attachment::Detach() {
    if (!_attachedTo) {
        return;
    }
    if (_older) {
        _older->_newer = _newer;
    }
    (_newer ? _newer->_older : _attachedTo->_newest) = _older;
    _attachedTo = nullptr;
    _older = nullptr;
    _newer = nullptr;
}

Owner::Owner() : _id(takeSlot()) {}

Owner::~Owner() {
    // The derived object is gone already, so no handle may reach it while its attachments end.
    ++Detail::slotGenerations[_id.Slot];
    EndLifetime();
    // Given back last, so an owner created while the attachments end gets a different slot.
    freeSlots.push_back(_id.Slot);
}

CancellationToken Owner::Lifetime() {
    if (!_cancellation) {
        _cancellation = std::make_unique<CancellationSource>();
        // A token first asked for after the end must come out cancelled already.
        if (_hasEnded) {
            _cancellation->Cancel();
        }
    }
    return _cancellation->Token();
}

void Owner::EndLifetime() {
    // Set first so that `AttachTo` refuses newcomers and the loop can finish. The head is read
    // afresh each time, since a callback may detach other attachments.
    _hasEnded = true;
    while (Attachment* attachment = _newest) {
        attachment->Detach();
        attachment->OnOwnerEnded();
    }
    if (_cancellation) {
        Guarded([this] { _cancellation->Cancel(); });
    }
}

Owner& Owner::Current() {
    return currentOwner ? *currentOwner : Application::Current();
}

Ref<Owner> OwnerScope::Exchange(Ref<Owner> owner) {
    return std::exchange(currentOwner, owner);
}

std::string ReadableTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search starts at the first "<", which leaves scopes inside template arguments alone:
    // "Engine::Roster<Engine::Hood>" becomes "Roster<Engine::Hood>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Detail::RaiseDeadRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = ReadableTypeName(pointerType);
    // The type passed in is a pointer, so the trailing "*" is dropped: "Hood*" becomes "Hood".
    name.pop_back();
    Raise("Followed a reference to a {} that {}", name, wasSet ? "has been destroyed" : "was never set");
}

} // namespace Engine
