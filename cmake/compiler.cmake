if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
            "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries inside co_await expressions twice, which "
            "would crash the game. Build with clang-19: ./run.sh, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Options structs are filled by designated initialisers that leave the other members at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-designated-field-initializers)
# libstdc++ 12 uses a function that it deprecates itself, inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Recorded solutions must replay alike in every build.
add_compile_options(-ffp-contract=off)
# Lets ccache reuse what was compiled against the precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=lld)

if(QUILLOMAR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()
