// The benchmark of the start times a new process: this program again, run as the game.
#pragma once

#include <filesystem>

namespace zelvor {

/// Followed by the folder of the saves.
inline constexpr char startOption[] = "--start-game";

/// Does what the game's `main` does, and ends the process once the main menu is painted.
[[noreturn]] void startGameAndExit(const std::filesystem::path& store);

} // namespace zelvor
