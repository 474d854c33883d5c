/// @file control_data_tables.cpp The upgrade base-and-step table.
#include "shell/control_data.h"

// clang-format off
const std::array<std::array<int, 2>, 10> ControlData::arrObjectOrigin{{
    {5, 100}, {30, 200}, {5, 600}, {80, 20}, {10, 80},
    {50, 2500}, {150, 0}, {5000, 0}, {20, 0}, {12, 0}}};
const std::array<std::array<int, 2>, 10> ControlData::arrAddData{{
    {1, 5}, {3, 15}, {1, 15}, {5, 5}, {2, 5},
    {5, 100}, {5, 0}, {200, 0}, {5, 0}, {2, 0}}};
// clang-format on
