// The page around the game: every call from the module into the page's
// script goes through here, and nothing else in the face knows JavaScript.
// The functions that wait (keys, sleep, files) suspend the module through
// Asyncify and let the browser run until the page answers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pc/files.hpp"

namespace kalvenkuru::page {

// A rectangle of the text screen's pixels.
struct Patch {
    int x = 0, y = 0, width = 0, height = 0;
};

// Text mode: the screen without the cursor as RGBA bytes of 720 x 400, and
// the patch that differs with the cursor's underline (the page shows it over
// the screen and blinks it alone; an empty patch: no cursor is seen); and the
// cells as Unicode characters and colours, row by row, for the text
// alternative.
void show_text(const std::uint8_t* screen, const std::uint8_t* cursor, Patch patch, const std::uint16_t* characters,
               const std::uint8_t* colours, int cursor_row, int cursor_column);
// Graphics mode: 320 x 200 RGBA bytes.
void show_graphics(const std::uint8_t* rgba);
void graphics_mode(bool on);

// The next key, waiting for one: see decode_key in web_device.hpp.
int next_key();
// A key already typed, or -1.
int poll_key();
void waiting(int wait);

void tone(int frequency, double seconds);
double clock();
void sleep(double seconds);

// For the screen reader's live region: what is new to tell, and the page as
// it stands whole (told again on request). Whether the reader tells every
// page whole each time it is drawn.
void told(const char* news, const char* whole);
bool reader_verbose();
// Whether the player has chosen the thin font for the text screen (the
// page's setting); the bold one otherwise.
bool thin_font();
// A picture in words, as the canvas's text alternative.
void picture_described(const char* utf8);

// The game is over; the last screen stays.
void ended(int status, const char* note);

// Files: the error codes are FileError's numbers. read returns the length
// read (or -1 - error); the bytes are then taken with take_read.
int file_read(const char* name, double limit);
void take_read(std::uint8_t* into);
bool file_exists(const char* name);
// Writes as the page takes them: each is 4 bytes of offset (little-endian)
// and 4 bytes of data.
std::vector<std::uint8_t> packed(std::span<const BytesAt> writes);
// 0, or 1 + error, as updates return it.
std::optional<FileError> error_of(int result);
int file_update(const char* name, double minimum_length, const std::vector<std::uint8_t>& writes);

// The automatic save, in the page's own storage apart from the saves; the
// same codes as the files'. hold_for_close's game is kept by the page for when it
// closes; no writes: there is no game to keep.
int automatic_read();
void automatic_take_read(std::uint8_t* into);
int automatic_write(double length, const std::vector<std::uint8_t>& writes);
int automatic_remove();
void automatic_save_hold_for_close(double length, const std::vector<std::uint8_t>& writes);
// Another tab of the page has the automatic save: this one neither reads nor
// writes it.
bool automatic_held_elsewhere();

}  // namespace kalvenkuru::page
