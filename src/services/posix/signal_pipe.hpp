// Signals as something a blocking wait can see: the handlers only note the
// signal and write a byte into a pipe that a device polls beside its input.
// SIGINT, SIGTERM, SIGHUP and SIGQUIT (Ctrl-\) ask the game to stop, which
// every face turns into the end of input; so do the other signals that would
// end the program unasked (SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2), so that the
// game is kept and the terminal given back before the program ends by them.
// SIGWINCH (the window changed size) and SIGCONT (the game was resumed after
// Ctrl-Z) ask a terminal for the screen to be drawn anew. SIGXFSZ is ignored:
// a file grown past the size limit is a write that fails.
#pragma once

namespace kalvenkuru {

class SignalPipe {
public:
    // Installs the handlers; a stop signal the process was started ignoring
    // (as under nohup) stays ignored. One instance at a time: a second while
    // the first lives throws std::logic_error.
    SignalPipe();
    // Puts the previous handlers back.
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Readable when a signal has come since the last drain().
    int fd() const;

    // Empties the pipe; true if a SIGWINCH or SIGCONT was among what came.
    bool drain();

    // The first stop signal that came, or 0.
    int stop_signal() const;
};

// A face's last step, once the game is kept and the terminal given back: with
// no stop signal (0), the game's own `status` to exit with. A game a stop
// signal ended ends the process here by that very signal, as if it had never
// been caught, so that whatever started the game (a shell's loop, a script)
// knows it was stopped and stops too; Ctrl-\ leaves no core file behind, as
// nothing went wrong. Returns 128 + the signal only where the process
// outlives it.
int exit_status_or_stop(int stop_signal, int status);

}  // namespace kalvenkuru
