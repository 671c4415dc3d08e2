// What the window shows, read back from its pixels as a player reads them:
// each cell's character recognised from the font's glyphs, and its colour
// from its ink. For the one window the process has, of square pixels at once
// (on SDL's offscreen desktop the window opens at the text screen's own
// 720 x 400).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "pc/device.hpp"
#include "services/pixels/pixel_screen.hpp"

namespace kalvenkuru::testing {

// SDL numbers its windows from 1 again whenever its video starts.
inline SDL_Window* the_window() {
    for (Uint32 id = 1; id <= 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// Codes in the order a blank or a shared glyph is read as: the letters and
// signs first, the control codes' pictures last.
inline std::vector<int> codes_by_preference() {
    std::vector<int> codes;
    for (int code = 0x20; code < 0x7F; ++code) codes.push_back(code);
    for (int code = 0x80; code < 0x100; ++code) codes.push_back(code);
    for (int code = 0; code < 0x20; ++code) codes.push_back(code);
    codes.push_back(0x7F);
    return codes;
}

inline TextScreen screen_in_window(const Font& font = TERMINUS_BOLD_8X16) {
    TextScreen screen;
    SDL_Window* window = the_window();
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr || surface->w != TEXT_WIDTH || surface->h != TEXT_HEIGHT) {
        ADD_FAILURE() << "no window of " << TEXT_WIDTH << " x " << TEXT_HEIGHT << " pixels to read";
        return screen;
    }
    const auto pixel = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return Pixel(r) << 16 | Pixel(g) << 8 | b;
    };
    static const std::vector<int> codes = codes_by_preference();
    constexpr int UNDERLINE = CELL_HEIGHT - 2;  // the cursor's two scan lines
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            Glyph lines{};
            Pixel ink = TEXT_COLOURS[7];
            for (int line = 0; line < CELL_HEIGHT; ++line) {
                for (int x = 0; x < 8; ++x) {
                    const Pixel p = pixel((column - 1) * CELL_WIDTH + x, (row - 1) * CELL_HEIGHT + line);
                    if (p == 0) continue;
                    lines[line] |= static_cast<std::uint8_t>(0x80 >> x);
                    ink = p;
                }
            }
            // Under the cursor's underline the glyph's own bottom lines are hidden.
            const bool underlined = lines[UNDERLINE] == 0xFF && lines[UNDERLINE + 1] == 0xFF;
            const auto matches = [&](const Glyph& glyph) {
                return std::equal(glyph.begin(), glyph.begin() + (underlined ? UNDERLINE : CELL_HEIGHT), lines.begin());
            };
            const auto code = std::find_if(codes.begin(), codes.end(), [&](int c) { return matches(font[c]); });
            if (code == codes.end()) {
                ADD_FAILURE() << "no glyph shows as the cell at row " << row << ", column " << column;
                continue;
            }
            const auto colour = std::find(TEXT_COLOURS.begin(), TEXT_COLOURS.end(), ink);
            screen.at(row, column) =
                Cell{static_cast<std::uint8_t>(*code),
                     static_cast<std::uint8_t>(colour == TEXT_COLOURS.end() ? 7 : colour - TEXT_COLOURS.begin())};
            if (underlined) {
                screen.cursor_row = row;
                screen.cursor_column = column;
            }
        }
    }
    return screen;
}

}  // namespace kalvenkuru::testing
