#include "content/levels/park/park_stages.h"

namespace Pellbrook::Content::Park {

const std::vector<StagePlan>& Stages() {
    using enum Obstacle;
    static const std::vector<StagePlan> stages{
        // One car, straight up the lot, past a dollar.
        {.Cars = {{{-4, -10}, {4, 11}}}, .Dollars = {{0, 0}, {-7, 5}}},
        // One car that must go round a planter.
        {.Cars = {{{-5, -10}, {5, 11}}}, .Obstacles = {{Planter, {0, 1}, {9, 3}}}, .Dollars = {{-7.5f, 1}, {7.5f, 1}}},
        // Two cars, each round an obstacle in its own lane: one inside, one outside.
        {.Cars = {{{-7, -10}, {-7, 11}}, {{7, -10}, {7, 11}}},
         .Obstacles = {{Cones, {-6, 0}, {4, 1}}, {Barrels, {6, 3}, {5, 1.2f}}},
         .Dollars = {{-2, 0}, {10.5f, 3}}},
        // Two routes that cross; the car that starts higher up is past the crossing before the other arrives.
        {.Cars = {{{-7, -10}, {7, 11}}, {{7, 2}, {-7, 11}}},
         .Obstacles = {{ParkedCar, {9, -5}, {2.2f, 4.4f}}, {Cones, {-4, 5}, {4, 1}}},
         .Dollars = {{0, -3}, {-9, -4}}},
        // Three cars, two crossings and a planter in the middle.
        {.Cars = {{{-8, -10}, {8, 11}}, {{0, -10}, {-8, 11}}, {{8, -10}, {0, 11}}},
         .Obstacles = {{Planter, {0, 1}, {6, 3}}, {Barrels, {-10, -2}, {3, 1.2f}}},
         .Dollars = {{-4, 7}, {5, -5}, {10, 5}}},
    };
    return stages;
}

} // namespace Pellbrook::Content::Park
