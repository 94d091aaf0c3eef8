// What the fuzz targets share. A target defines `tryInput`, which feeds one input to the game,
// checks what must hold, and says whether the game accepted it.
//
// Built for libFuzzer, the target is its `LLVMFuzzerTestOneInput`. Built otherwise, it is a
// program that feeds every file in the folders or files it is given, which must all be accepted:
// that is how the tests keep the seed files sound. `--write-seed FILE` makes one anew.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvor::fuzz {

using Input = std::span<const std::uint8_t>;

/// Ends the run with a finding unless `holds`. libFuzzer keeps the input that did it.
inline void require(bool holds, const char* otherwise) {
    if (!holds) {
        fmt::print(stderr, "finding: {}\n", otherwise);
        std::abort();
    }
}

bool tryInput(Input input);
/// Writes a sound input to `file`, for the seed corpus.
void writeSeed(const std::filesystem::path& file);

#ifdef ZELVOR_LIBFUZZER
inline constexpr bool forLibFuzzer = true;
#else
inline constexpr bool forLibFuzzer = false;
#endif

} // namespace zelvor::fuzz

#ifdef ZELVOR_LIBFUZZER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zelvor::fuzz::tryInput({data, size});
    return 0;
}

#else

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc == 3 && argv[1] == std::string_view("--write-seed")) {
        zelvor::fuzz::writeSeed(argv[2]);
        return EXIT_SUCCESS;
    }
    std::vector<fs::path> files;
    for (int argument = 1; argument < argc; ++argument) {
        if (fs::is_directory(argv[argument])) {
            for (const fs::directory_entry& entry : fs::directory_iterator(argv[argument]))
                files.push_back(entry.path());
        } else {
            files.emplace_back(argv[argument]);
        }
    }
    int refused = 0;
    for (const fs::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
        if (!stream || !zelvor::fuzz::tryInput(bytes)) {
            fmt::print(stderr, "{} is refused\n", file.string());
            ++refused;
        }
    }
    fmt::print("{} files, {} refused\n", files.size(), refused);
    return !files.empty() && refused == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

#endif
