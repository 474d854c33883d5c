/// @file level_tokens.h The white-space separated tokens of a level file with their lines.
#pragma once

#include <string_view>
#include <vector>

namespace levelcheck {

struct Token {
  std::string_view text;
  int line = 1;
};

/// Separators are those of the battle's reader: space, tab, line feed, carriage return,
/// vertical tab and form feed; lines are counted at line feeds.
std::vector<Token> tokenize(std::string_view text);

}  // namespace levelcheck
