#pragma once

#include "core/level/day_customize.h"
#include "core/level/level_data_base.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Pellbrook {

/// The customers whom level templates bring along, as a workshop's: a level that serves neither the car handed on nor
/// the day's visitor is listed here with the customer it shows, so that a day can be checked to be the story of one
/// customer.
class OwnCustomers {
public:
    /// Who a template's level shows, given its record.
    using Resolver = std::function<Day::DayCustomer(const LevelDataBase& record)>;

    /// For the level template of that name.
    static void Add(const std::string& name, Resolver customerOf);
    static void Add(const std::string& name, Day::DayCustomer customer);

    /// Empty for a level that brings nobody along.
    static std::optional<Day::DayCustomer> Of(const LevelDataBase& record);

private:
    std::map<std::string, Resolver, std::less<>> _byTemplate;
};

} // namespace Pellbrook
