# The game looks for its resources in share/quillomar beside its binary or, once installed, one folder up.
set(resource_dir "${CMAKE_BINARY_DIR}/share/quillomar")

find_path(QUILLOMAR_FONT_DIR Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
set(fonts "${QUILLOMAR_FONT_DIR}/Quicksand-Bold.ttf" "${QUILLOMAR_FONT_DIR}/Quicksand-Medium.ttf")
add_custom_command(
    OUTPUT fonts.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory "${resource_dir}/fonts"
    COMMAND ${CMAKE_COMMAND} -E copy ${fonts} "${resource_dir}/fonts"
    COMMAND ${CMAKE_COMMAND} -E touch fonts.stamp
    DEPENDS ${fonts}
    COMMENT "Copying the fonts")
set(resource_stamps fonts.stamp)

foreach(folder art config levels)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "assets/${folder}/*")
    # Changes when a file is added or removed, whatever its age.
    file(CONFIGURE OUTPUT ${folder}.list CONTENT "${files}")
    if(NOT files)
        continue()
    endif()
    add_custom_command(
        OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${resource_dir}/${folder}"
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/assets/${folder}" "${resource_dir}/${folder}"
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS ${files} "${CMAKE_BINARY_DIR}/${folder}.list"
        COMMENT "Copying assets/${folder}")
    list(APPEND resource_stamps ${folder}.stamp)
endforeach()

sources_in(synth_sources tools/synth)
add_executable(quillomar-synth ${synth_sources})
target_include_directories(quillomar-synth PRIVATE src tools)
target_link_libraries(quillomar-synth PRIVATE vocabulary)
file(GLOB recipes CONFIGURE_DEPENDS assets/audio/*.json)
add_custom_command(
    OUTPUT audio.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${resource_dir}/audio"
    COMMAND quillomar-synth "${PROJECT_SOURCE_DIR}/assets/audio" "${resource_dir}/audio"
    COMMAND ${CMAKE_COMMAND} -E touch audio.stamp
    DEPENDS quillomar-synth ${recipes}
    COMMENT "Rendering the sounds")
list(APPEND resource_stamps audio.stamp)

add_custom_target(resources ALL DEPENDS ${resource_stamps})
