// The full-screen pictures: the opening picture "vansu" and the ending picture
// "vansu2", each a palette file (".pal") and an image file (".kuv").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/console/console.hpp"
#include "pc/files.hpp"

namespace kalvenkuru {

// Shows the picture in the 320 x 200 graphics mode until a key is pressed (the
// key is taken) and returns to the cleared 80 x 25 text screen. A missing or
// broken file stops the program with the console's error stop.
void show_picture(Console& console, Files& files, std::string_view base);

// What the picture shows, in one line, for a face that cannot show it.
std::string_view picture_description(std::string_view base);

// The first of the folders holding either file of the picture `base` (".pal"
// or ".kuv"). Both files are then read from there, so a picture is never put
// together from two places. With neither file anywhere, the current folder.
std::string find_picture_folder(Files& files, std::string_view base, const std::vector<std::string>& folders);

}  // namespace kalvenkuru
