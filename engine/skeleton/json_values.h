/// @file json_values.h Tolerant reads of JSON values: wrong types and non-finite numbers give
/// the default, so a hostile file can never throw or poison a pose with NaN.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "eng/types.h"
#include "skeleton_limits.h"

namespace eng::skel {

using Json = nlohmann::json;

float readFloat(const Json& obj, const char* key, float def);
/// A string member, or nullptr when absent or not a string.
const std::string* readString(const Json& obj, const char* key);
/// "rrggbbaa" or "rrggbb"; anything else gives def.
Color4B parseColor(const std::string& hex, Color4B def);
Color4B readColor(const Json& obj, const char* key);
/// The member when it is an array (or object), else nullptr.
const Json* readArray(const Json& obj, const char* key);
const Json* readObject(const Json& obj, const char* key);
/// All elements as numbers; false when one is not a finite number.
bool readFloats(const Json& array, float scale, std::vector<float>& out);

}  // namespace eng::skel
