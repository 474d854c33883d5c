/// @file control_data_tables.cpp The fixed statistics of the zombie and soldier kinds and the
/// upgrade base-and-step table.
#include "shell/control_data.h"

// clang-format off
const std::array<float, 15> ControlData::arrZombieTimeAttack{
    0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 4.0f, 0.5f, 0.5f, 0.5f, 1.32f, 1.32f};
const std::array<float, 15> ControlData::arrZombieTimeDead{
    1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.3f, 1.5f};
const std::array<float, 15> ControlData::arrZombieTimeMove{
    1.0f, 1.0f, 1.2f, 1.4f, 1.6f, 1.4f, 1.4f, 1.4f, 1.6f, 1.6f, 1.0f, 0.8f, 1.0f, 2.4f, 2.4f};
const std::array<int, 15> ControlData::arrZombieWidthAttack{
    2, 2, 2, 2, 3, 2, 3, 2, 3, 5, 2, 2, 2, 1, 4};
const std::array<int, 15> ControlData::arrZombieArenaAttack{
    2, 2, 1, 2, 2, 2, 5, 2, 2, 6, 2, 2, 3, 12, 3};
const std::array<int, 15> ControlData::arrZombieDamage{
    5, 10, 100, 50, 10, 80, 80, 100, 20, 60, 60, 40, 40, 500, 550};
const std::array<int, 15> ControlData::arrZombieBlood{
    150, 10000, 30, 450, 900, 100, 600, 900, 1500, 900, 2000, 1500, 3000, 8000, 8000};

const std::array<int, 6> ControlData::arrRobotWidthAttack{5, 3, 4, 3, 3, 3};
const std::array<int, 6> ControlData::arrRobotArenaAttack{5, 2, 4, 1, 6, 4};
const std::array<float, 6> ControlData::arrRobotTimeAttack{0.3f, 0.3f, 0.3f, 0.4f, 4.0f, 0.6f};
const std::array<float, 6> ControlData::arrRobotTimeMove{1.0f, 0.6f, 1.6f, 1.0f, 1.2f, 2.0f};

const std::array<int, 11> ControlData::arrAttackY{0, -1, 1, -2, 2, -3, 3, 4, -4, -5, 5};

const std::array<std::array<int, 2>, 10> ControlData::arrObjectOrigin{{
    {5, 100}, {30, 200}, {5, 600}, {80, 20}, {10, 80},
    {50, 2500}, {150, 0}, {5000, 0}, {20, 0}, {12, 0}}};
const std::array<std::array<int, 2>, 10> ControlData::arrAddData{{
    {1, 5}, {3, 15}, {1, 15}, {5, 5}, {2, 5},
    {5, 100}, {5, 0}, {200, 0}, {5, 0}, {2, 0}}};
// clang-format on
