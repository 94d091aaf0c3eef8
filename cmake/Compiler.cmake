# How everything is compiled: language, warnings and the helpers that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# No fused multiply-add: a seeded season must come out the same on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    -ffp-contract=off -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises these falsely inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)
endif()

option(ZELVOR_PRECOMPILE "Precompile the standard headers" ON)

# Sets `result` to every source file below the given folders.
function(zelvor_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file of `target` reads, and any others given.
function(zelvor_precompile target)
    if(ZELVOR_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <numeric> <optional>
            <ranges> <span> <string> <variant> <vector> <fmt/format.h> <pcg_random.hpp> ${ARGN})
    endif()
endfunction()
