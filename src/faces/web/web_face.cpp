#include "faces/web/web_face.hpp"

#include "faces/game_start.hpp"
#include "faces/web/page_bridge.hpp"
#include "faces/web/web_automatic_save_store.hpp"
#include "faces/web/web_device.hpp"
#include "faces/web/web_files.hpp"
#include "game/play/play.hpp"

namespace kalvenkuru {

int run_web_face(const StartOptions& options) {
    WebDevice device;
    WebFiles files;
    WebAutomaticSaveStore automatic_save;
    // The page tells what became of its automatic save in its own words.
    GameStart start = game_start(options, &automatic_save);
    start.face_tells_automatic_save = true;
    const ProgramEnd end = play_game(device, files, start);
    device.finish();
    page::ended(end.status, end.note.c_str());
    return end.status;
}

}  // namespace kalvenkuru
