/*
 * Carries the game's calls into the methods of Module.page and brings the answers back. The kk_
 * functions hold the JavaScript bodies; the functions in the namespace below wrap them, turning
 * bools into 0 or 1, a Patch into four numbers and a vector into a pointer and a count. Buffers
 * going out are copied with slice, so the page can keep them while the module reuses its memory.
 * Bodies that await suspend the module until the page's promise settles; the others answer within
 * the call. A read takes two calls: one for the length, one to fill a buffer sized by it.
 */
#include "faces/web/page_bridge.hpp"

#include <emscripten.h>

// The page object is handed to the module when it is created (Module.page),
// see site/game.js.

// clang-format off
EM_JS(void, kk_show_text, (const std::uint8_t* screen, const std::uint8_t* cursor, int x, int y, int width, int height,
                           const std::uint16_t* characters, const std::uint8_t* colours, int row, int column), {
    Module.page.showText(HEAPU8.slice(screen, screen + 720 * 400 * 4),
                         {x, y, width, height, rgba: HEAPU8.slice(cursor, cursor + width * height * 4)},
                         HEAPU16.slice(characters >> 1, (characters >> 1) + 2000),
                         HEAPU8.slice(colours, colours + 2000), row, column);
});
// The size is fixed here, not passed: 320 * 200 * 4 = 256000 bytes are copied from rgba, so the
// caller's buffer must hold at least that many.
EM_JS(void, kk_show_graphics, (const std::uint8_t* rgba), {
    Module.page.showGraphics(HEAPU8.slice(rgba, rgba + 320 * 200 * 4));
});
EM_JS(void, kk_graphics_mode, (int on), { Module.page.graphicsMode(on !== 0); });
EM_ASYNC_JS(int, kk_next_key, (), { return await Module.page.nextKey(); });
EM_JS(int, kk_poll_key, (), { return Module.page.pollKey(); });
EM_JS(void, kk_waiting, (int wait), { Module.page.waiting(wait); });
EM_JS(void, kk_tone, (int frequency, double seconds), { Module.page.tone(frequency, seconds); });
EM_JS(double, kk_clock, (), { return Module.page.clock(); });
EM_ASYNC_JS(void, kk_sleep, (double seconds), { await Module.page.sleep(seconds); });
// Both texts become JavaScript strings within the call, so the pointers need to stay good only
// until it returns.
EM_JS(void, kk_told, (const char* news, const char* whole), {
    Module.page.told(UTF8ToString(news), UTF8ToString(whole));
});
EM_JS(int, kk_reader_verbose, (), { return Module.page.readerVerbose() ? 1 : 0; });
EM_JS(int, kk_thin_font, (), { return Module.page.font() === 'unifont' ? 1 : 0; });
EM_JS(void, kk_picture_described, (const char* utf8), { Module.page.pictureDescribed(UTF8ToString(utf8)); });
EM_JS(void, kk_ended, (int status, const char* note), { Module.page.ended(status, UTF8ToString(note)); });
// The name is turned into a JavaScript string before the wait begins. The limit travels as a
// double, JavaScript's own number type, which holds whole numbers exactly up to 2^53.
EM_ASYNC_JS(int, kk_file_read, (const char* name, double limit), {
    return await Module.page.files.read(UTF8ToString(name), limit);
});
// Copies the bytes of the read just made into the module's memory at `into`. Nothing here checks
// the room there: the caller sizes it first by the length kk_file_read returned.
EM_JS(void, kk_take_read, (std::uint8_t* into), { HEAPU8.set(Module.page.files.takeRead(), into); });
EM_ASYNC_JS(int, kk_file_exists, (const char* name), {
    return (await Module.page.files.exists(UTF8ToString(name))) ? 1 : 0;
});
EM_ASYNC_JS(int, kk_file_update, (const char* name, double minimum, const std::uint8_t* writes, int count), {
    // Everything is copied out of the module's memory before the first wait.
    const packed = HEAPU8.slice(writes, writes + 8 * count);
    return await Module.page.files.update(UTF8ToString(name), minimum, packed);
});
// The automatic save's calls have no await, unlike those of the named files, so the module is not
// suspended between asking and getting the answer.
EM_JS(int, kk_automatic_read, (), { return Module.page.automaticSave.read(); });
EM_JS(void, kk_automatic_take_read, (std::uint8_t* into), { HEAPU8.set(Module.page.automaticSave.takeRead(), into); });
EM_JS(int, kk_automatic_write, (double length, const std::uint8_t* writes, int count), {
    return Module.page.automaticSave.write(length, HEAPU8.slice(writes, writes + 8 * count));
});
EM_JS(int, kk_automatic_remove, (), { return Module.page.automaticSave.remove(); });
EM_JS(void, kk_automatic_save_hold_for_close, (double length, const std::uint8_t* writes, int count), {
    Module.page.automaticSave.holdForClose(length, HEAPU8.slice(writes, writes + 8 * count));
});
EM_JS(int, kk_automatic_held_elsewhere, (), { return Module.page.automaticSave.heldElsewhere() ? 1 : 0; });
// clang-format on

namespace kalvenkuru::page {

void show_text(const std::uint8_t* screen, const std::uint8_t* cursor, Patch patch, const std::uint16_t* characters,
               const std::uint8_t* colours, int cursor_row, int cursor_column) {
    kk_show_text(screen, cursor, patch.x, patch.y, patch.width, patch.height, characters, colours, cursor_row,
                 cursor_column);
}
void show_graphics(const std::uint8_t* rgba) { kk_show_graphics(rgba); }
void graphics_mode(bool on) { kk_graphics_mode(on ? 1 : 0); }
int next_key() { return kk_next_key(); }
int poll_key() { return kk_poll_key(); }
void waiting(int wait) { kk_waiting(wait); }
void tone(int frequency, double seconds) { kk_tone(frequency, seconds); }
double clock() { return kk_clock(); }
void sleep(double seconds) { kk_sleep(seconds); }
void told(const char* news, const char* whole) { kk_told(news, whole); }
bool reader_verbose() { return kk_reader_verbose() != 0; }
bool thin_font() { return kk_thin_font() != 0; }
void picture_described(const char* utf8) { kk_picture_described(utf8); }
void ended(int status, const char* note) { kk_ended(status, note); }
int file_read(const char* name, double limit) { return kk_file_read(name, limit); }
void take_read(std::uint8_t* into) { kk_take_read(into); }
bool file_exists(const char* name) { return kk_file_exists(name) != 0; }
// The page is given a count of writes, not of bytes: 24 packed bytes are 3 writes. The vector must
// come from packed(), since the division drops a remainder and the page's side copies exactly 8 *
// count bytes.
int file_update(const char* name, double minimum_length, const std::vector<std::uint8_t>& writes) {
    return kk_file_update(name, minimum_length, writes.data(), static_cast<int>(writes.size() / 8));
}
int automatic_read() { return kk_automatic_read(); }
void automatic_take_read(std::uint8_t* into) { kk_automatic_take_read(into); }
int automatic_write(double length, const std::vector<std::uint8_t>& writes) {
    return kk_automatic_write(length, writes.data(), static_cast<int>(writes.size() / 8));
}
int automatic_remove() { return kk_automatic_remove(); }
void automatic_save_hold_for_close(double length, const std::vector<std::uint8_t>& writes) {
    kk_automatic_save_hold_for_close(length, writes.data(), static_cast<int>(writes.size() / 8));
}
bool automatic_held_elsewhere() { return kk_automatic_held_elsewhere() != 0; }

// Updates shift the error up by one so that 0 can mean success: 1 is the FileError numbered 0, 3
// the one numbered 2. Reads use another code, -1 - error, and must not come through here: a length
// of 5 would turn into error 4.
std::optional<FileError> error_of(int result) {
    if (result != 0) return static_cast<FileError>(result - 1);
    return std::nullopt;
}

// Lays the writes end to end in the order given, with no count or separator, so the 8-byte step
// the page relies on holds only while each write carries 4 bytes of data. No writes give an empty
// vector and a count of 0.
std::vector<std::uint8_t> packed(std::span<const BytesAt> writes) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(writes.size() * 8);
    for (const BytesAt& write : writes) {
        // The offset has four bytes in the packed form, so it must be below 2^32; the cast drops
        // higher bits.
        const auto offset = static_cast<std::uint32_t>(write.offset);
        // Shifting puts the low byte first whatever the machine's own order: offset 0x1234 goes
        // out as 34 12 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(offset >> shift));
        bytes.insert(bytes.end(), write.bytes.begin(), write.bytes.end());
    }
    return bytes;
}

}  // namespace kalvenkuru::page
