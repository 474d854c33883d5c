/// @file scene_load_files.cpp The lists of files the loading scene walks.
#include "scenes/load/scene_load.h"

// clang-format off
const std::array<const char*, 18> SceneLoad::arrFileSound{
    "raw/button.mp3", "raw/call_boss.mp3", "raw/call_soldier.mp3", "raw/explo_big.mp3",
    "raw/mission_complete.mp3", "raw/mission_failed.mp3", "raw/s0.mp3", "raw/s1.mp3",
    "raw/s2.mp3", "raw/s3.mp3", "raw/s5.mp3", "raw/upgrade.mp3", "raw/z0.mp3", "raw/z1.mp3",
    "raw/z6.mp3", "raw/z10_11.mp3", "raw/z25.mp3", "raw/z34.mp3"};

// The size is given twice, here and in the class, and the two must agree. A name too many does not
// compile, but a name too few does: the last element is then a null pointer instead of a path.
const std::array<const char*, 12> SceneLoad::arrSpineLoadGeneral{
    "spine/group_soldiers.png", "spine/group_buildings.png", "spine/tutorial_hand.png",
    "spine/effect_heal_ally.png", "spine/effect_heal_zombie.png", "bl_0.png", "bl_1.png",
    "bl_2.png", "bl_3.png", "br.png", "spine/general.png", "spine/commander.png"};

// Not every picture the map draws is here: the menu also uses "set/sa0.png" and "upgrade/nb0.png",
// which no list in this file names.
const std::array<const char*, 29> SceneLoad::arrFileLoadMaps{
    "spine/world_map.png", "spine/effect_upgrade.png", "map.jpg", "bu.jpg", "buycard/tbc.png",
    "buycard/tp0.png", "buycard/tp1.png", "buycard/tp2.png", "buycard/tp3.png", "maps/bfc.png",
    "maps/bmd.png", "maps/button_play01.png", "maps/button_play02.png",
    "maps/button_upgrade.png", "maps/effect_scan.png", "maps/header.png", "maps/ils.png",
    "maps/ils0.png", "maps/ils1.png", "maps/ils2.png", "maps/ils3.png", "maps/ils4.png",
    "maps/ils5.png", "maps/tab_icon_boss.png", "maps/tab_level.png", "upgrade/bu0.png",
    "upgrade/bu1.png", "upgrade/bu3.png", "upgrade/tab_character.png"};

// Keep "sp.jpg" last, because it is singled out by its position; a new name goes before it. The
// map draws from this list too: its yes/no dialogs use "play/pop_up.png", its rate prompt
// "rate/popup_rate.png" and its daily reward "reward/tab_reward.png".
const std::array<const char*, 27> SceneLoad::arrFileLoadPlay{
    "spine/gate.png", "spine/skull.png", "spine/group_ui_start_end.png",
    "spine/group_zombies.png", "spine/zombie_11.png", "spine/turret.png", "spine/zombie_15.png",
    "play/battery_bar.png", "play/money_bar.png", "play/pop_up.png", "play/pop_up_eff.png",
    "play/rh.png", "play/rhb.png", "play/tab_amount.png", "play/text_md.png", "play/zh.png",
    "play/zhb.png", "rate/button_rate.png", "rate/popup_rate.png", "reward/button_bonus.png",
    "reward/button_claim.png", "reward/iconfirstreward.png", "reward/iconnormalreward.png",
    "reward/tab_reward.png", "reward/text_first_clear_bonus.png", "bgd.jpg", "sp.jpg"};
// clang-format on
