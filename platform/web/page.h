/// @file page.h The functions of the page's JavaScript (js/web_page.js, js/web_audio.js) that
/// the browser back end calls.
#pragma once

extern "C" {
void tv_page_install();
int tv_page_hidden();
int tv_page_online();
/// Whether the page's address carries the flag ("?records", "?finish").
int tv_page_flag(const char* name);
/// A message in place of the game (it cannot run), and a one-line notice above it.
void tv_page_message(const char* text);
void tv_page_notice(const char* text);
/// A new tab at an http(s) address; 0 when the address is refused.
int tv_page_open_url(const char* url);
/// The text under key (malloc'd, the caller frees) with status 0; status 1 absent, 2 refused.
char* tv_store_read(const char* key, int* status);
int tv_store_write(const char* key, const char* text);

void tv_audio_preload(const char* path);
void tv_audio_play_music(const char* path, int loop);
void tv_audio_stop_music(int release);
void tv_audio_pause_music();
void tv_audio_resume_music();
int tv_audio_music_playing();
int tv_audio_play_effect(const char* path, int loop, float pitch, float pan, float gain);
void tv_audio_stop_effects();
}
