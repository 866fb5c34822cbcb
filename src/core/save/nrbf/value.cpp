/*
 * Looks up an object's member by exact name, front to back, so the first of two equal names wins.
 */
#include "core/save/nrbf/value.h"

#include <algorithm>

namespace Pellbrook::Nrbf {

const Value& Object::Get(std::string_view name) const {
    const auto member = std::ranges::find(Members, name, &Member::Name);
    if (member == Members.end()) {
        RaiseDamaged("The stored record has no field {}", name);
    }
    return member->Value;
}

} // namespace Pellbrook::Nrbf
