/// @file game_font.h The game's one TrueType font: every label the game and its desktop host
/// show is written in it.
#pragma once

namespace shell {

inline constexpr const char* kGameFont = "fonts/fonts_game.ttf";

}  // namespace shell
