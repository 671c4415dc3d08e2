/*
 * Plays one game on the terminal and turns its end into a message on standard error and an exit
 * status. The device is built first, so a terminal that cannot be taken over ends the run before
 * the game's files are set up. Exceptions from the game become an ordinary ending, and the device
 * is destroyed before anything is printed.
 */
#include "faces/terminal/terminal_face.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "faces/game_start.hpp"
#include "faces/terminal/terminal_device.hpp"
#include "faces/terminal/terminal_type.hpp"
#include "game/play/play.hpp"
#include "services/posix/posix_automatic_save_store.hpp"
#include "services/posix/posix_files.hpp"
#include "services/posix/signal_pipe.hpp"

namespace kalvenkuru {
namespace {

// The device that has the terminal, for the last resort below.
std::unique_ptr<TerminalDevice>* terminal_in_use = nullptr;

// Should an exception reach a place that cannot pass it on, the terminal is
// still given back before the program ends.
[[noreturn]] void give_terminal_back_and_abort() {
    // Aborting runs no destructors, so the device is destroyed by hand, and before the message,
    // which would otherwise be written while the device still holds the screen.
    if (terminal_in_use != nullptr && *terminal_in_use) terminal_in_use->reset();
    std::fputs("kalvenkuru: an internal error stopped the game\n", stderr);
    std::abort();
}

}  // namespace

std::string terminal_face_unfit() {
    if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDOUT_FILENO) != 1)
        return "the terminal face needs a terminal on its standard input and output";
    return terminal_type_unfit();
}

int run_terminal_face(const StartOptions& start, const TerminalOptions& options) {
    std::unique_ptr<TerminalDevice> device;
    try {
        TerminalSettings settings;
        settings.pictures = picture_form_named(options.pictures);
        settings.bell = options.bell;
        device = std::make_unique<TerminalDevice>(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    // This points at a local variable, so it is cleared again before the function returns. A
    // failed start returns above, with neither pointer nor handler set.
    terminal_in_use = &device;
    const std::terminate_handler previous = std::set_terminate(give_terminal_back_and_abort);
    PosixFiles files(start.install_folder, start.save_folder);
    PosixAutomaticSaveStore automatic_save(state_folder());
    ProgramEnd end;
    try {
        end = play_game(*device, files, game_start(start, &automatic_save));
    } catch (const std::bad_alloc&) {
        end = {70, "the game ran out of memory"};
    } catch (const std::exception& error) {
        end = {70, std::string("an internal error stopped the game: ") + error.what()};
    } catch (...) {
        end = {70, "an internal error stopped the game"};
    }
    // The signal is read now because the device that knows it is gone after the next line.
    const int stop_signal = device->stop_signal();
    device.reset();  // gives the terminal back, with the last screen left readable
    std::set_terminate(previous);
    terminal_in_use = nullptr;
    std::fputs(end_message(end).c_str(), stderr);
    return exit_status_or_stop(stop_signal, end.status);
}

}  // namespace kalvenkuru
