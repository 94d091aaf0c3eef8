// The start and the memory are measured in a new process: this program again, run as the game.
#pragma once

#include <filesystem>

namespace zelvor {

// Each is followed by the folder of the saves.
inline constexpr char startOption[] = "--start-game", yearOption[] = "--play-year";

/// Does what the game's `main` does, and ends the process once the main menu is painted.
[[noreturn]] void startGameAndExit(const std::filesystem::path& store);

/// Continues the career, plays and paints a year of it, and prints the process's peak in kB.
void playYearAndPrintPeak(const std::filesystem::path& store);

} // namespace zelvor
