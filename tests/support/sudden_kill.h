// Kills a process at a random moment while it saves.
#pragma once

#include "platform/random.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zelvor {

/// Runs `keepSaving(confirm)` in a new process, which must save without end and pass the outcome
/// of each save to `confirm`. Kills it some time after the first, and says how many it confirmed.
/// The caller must have no store open.
int savesBeforeKill(Random& random, auto keepSaving) {
    int ends[2];
    const pid_t game = pipe(ends) == 0 ? fork() : -1;
    if (game < 0)
        throw std::runtime_error("cannot start a process");
    if (game == 0) {
        keepSaving([&](bool saved) {
            if (!saved || write(ends[1], "+", 1) != 1)
                _exit(1);
        });
        _exit(1);
    }
    close(ends[1]);
    const auto nextSave = [&] {
        char mark = 0;
        return read(ends[0], &mark, 1) == 1;
    };

    // The first save gives the measure, so that a slow machine is hit at the same moments.
    const auto start = std::chrono::steady_clock::now();
    int confirmed = nextSave();
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * random.real(0, 2));
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    while (nextSave())
        ++confirmed;
    close(ends[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("the process failed before it was killed");
    return confirmed;
}

} // namespace zelvor
