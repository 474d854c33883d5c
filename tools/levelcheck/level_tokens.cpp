/// @file level_tokens.cpp Splitting a level file into tokens.
#include "levelcheck/level_tokens.h"

namespace levelcheck {
namespace {

// Cuts text at white space in one pass and gives each token the line it stands on. Tokens are
// views into the caller's text, which must outlive them; blank text gives an empty list.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> out;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    if (isSpace(text[i])) {
      if (text[i] == '\n') ++line;
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    out.push_back({text.substr(start, i - start), line});
  }
  return out;
}

}  // namespace levelcheck
