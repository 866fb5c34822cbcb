#pragma once

#include "content/ui/icons.h"
#include "day/screens/ui_roadmap.h"

namespace Pellbrook::Content {

/// The mini-game that each day brings, from day 1 on, five days to a line. Keep it in step with the day list.
inline constexpr std::array<JobIcon, UIRoadmap::Count> RoadmapPictures{
    JobIcon::Gauge,   JobIcon::Nozzle, JobIcon::Till,    JobIcon::Windshield, JobIcon::Barcode,    JobIcon::CarWash,
    JobIcon::Wheel,   JobIcon::Card,   JobIcon::Parking, JobIcon::Robber,     JobIcon::Shelf,      JobIcon::Tanker,
    JobIcon::Vacuum,  JobIcon::Coffee, JobIcon::Battery, JobIcon::FuelCan,    JobIcon::Windshield, JobIcon::Cart,
    JobIcon::Spanner, JobIcon::Siren,  JobIcon::Soap,    JobIcon::Till,       JobIcon::Parking,    JobIcon::Wheel,
    JobIcon::Barcode, JobIcon::Sponge, JobIcon::Tanker,  JobIcon::Shelf,      JobIcon::Windshield, JobIcon::Wheel,
};

} // namespace Pellbrook::Content
