find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(BackEnds REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf openal alsa box2d imgui stb)
# Only its header: the library is loaded when it is first needed.
pkg_check_modules(Curl REQUIRED libcurl)
# The archive gives the SVG loader alone; the shared library would load every other format's at each launch.
find_library(QUILLOMAR_SDL_IMAGE NAMES libSDL2_image.a SDL2_image REQUIRED)

# What every layer may use. glm and CLI11 are headers on the system's include path.
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine and the platform may use.
add_library(back_ends INTERFACE)
target_link_libraries(back_ends INTERFACE ${QUILLOMAR_SDL_IMAGE} PkgConfig::BackEnds ${CMAKE_DL_LIBS})
target_include_directories(back_ends SYSTEM INTERFACE ${Curl_INCLUDE_DIRS})
