/// @file maps_file.h The world-map table "maps/maps.txt": one record of three integers per
/// level (an unused number, then the x and y of the level icon's centre), in level order.
#pragma once

#include <array>
#include <string>
#include <string_view>

/// Records of the table; record k describes level k + 1.
inline constexpr int NUM_MAPS_RECORD = 51;
using MapsRecord = std::array<int, 3>;
using MapsTable = std::array<MapsRecord, NUM_MAPS_RECORD>;

/// A token's value from its leading decimal digits after an optional sign; 0 when it has none.
/// Values beyond the int range saturate.
int mapsTokenValue(std::string_view token);

/// The records of a table text: whitespace-separated tokens taken three at a time. Records the
/// text does not reach stay zero (a short last record keeps the tokens it has); tokens beyond
/// the table's records are ignored.
MapsTable parseMapsTable(std::string_view text);

/// Records the map places icons from (one per campaign level).
inline constexpr int NUM_MAPS_USED = 45;

/// What is wrong with a table text for the map, as a short phrase ("is empty", "has 12 of the
/// 45 records the map needs", "record 3 holds something that is not a number"); "" when
/// nothing is. Never quotes the text itself.
std::string mapsTableFault(std::string_view text);

/// The asset "maps/maps.txt" through the engine's file access; all zero when it is missing. A
/// missing or faulty table is logged in one line naming the fault (the icons it cannot place
/// pile up at a corner).
MapsTable readMapsTable();
