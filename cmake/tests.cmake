find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

sources_in(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC driver level_checker GTest::gmock PRIVATE PkgConfig::Httplib)
target_precompile_headers(test_support REUSE_FROM engine)

set(scenario_runner_source "${PROJECT_SOURCE_DIR}/tests/scenarios/scenario_test.cpp")

# One program for each folder of tests. The game is full of singletons, so CTest gives every test a process.
file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests" tests/*)
list(REMOVE_ITEM test_folders support)
foreach(folder IN LISTS test_folders)
    sources_in(test_sources tests/${folder})
    list(REMOVE_ITEM test_sources "${scenario_runner_source}")
    if(test_sources)
        add_game_program(${folder}_tests ${test_sources})
        target_link_libraries(${folder}_tests PRIVATE test_support GTest::gtest_main)
        gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTIES TIMEOUT 600)
    endif()
endforeach()

# The engine's tests reach behind its windows.
target_link_libraries(engine_tests PRIVATE back_ends)

# The tools' tests run the level tool.
add_dependencies(tools_tests quillomar-levels)

# The scenario runner, for the two programs that launch the driver.
add_library(scenario_runner OBJECT ${scenario_runner_source})
target_link_libraries(scenario_runner PRIVATE test_support)
target_precompile_headers(scenario_runner REUSE_FROM engine)
foreach(program scenarios_tests abuse_tests)
    target_link_libraries(${program} PRIVATE scenario_runner)
    add_dependencies(${program} quillomar-drive)
endforeach()

# The driver of each edition, which must start in the theme at the same place in this list.
set(edition_themes nature candy nature cloud abstract monster)
foreach(edition theme IN ZIP_LISTS editions edition_themes)
    add_game_program(drive-${edition} ${edition_source})
    set_target_properties(drive-${edition} PROPERTIES EDITION ${edition})
    target_link_libraries(drive-${edition} PRIVATE driver_main driver)
    add_test(NAME Edition.${edition}
             COMMAND "${PROJECT_SOURCE_DIR}/tests/edition.sh" $<TARGET_FILE:drive-${edition}> ${theme})
endforeach()

add_test(NAME RandomPlayer.Plays COMMAND quillomar-random --seeds 2 --frames 6000
         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
add_test(NAME RandomPlayer.PlaysAsADeveloper COMMAND quillomar-random --developer --seed 3 --frames 6000
         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
add_test(NAME RandomPlayer.PressesQ COMMAND quillomar-random --keys Q --seeds 3 --frames 6000
         WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")

# For tests/real_window.sh.
find_package(X11 REQUIRED)
add_executable(close-window tools/close_window.cpp)
target_link_libraries(close-window PRIVATE X11::X11)

sources_in(level_bench_sources bench/levels)
add_game_program(quillomar-bench ${level_bench_sources})
target_link_libraries(quillomar-bench PRIVATE test_support benchmark::benchmark_main)

sources_in(measure_sources bench/game)
add_game_program(quillomar-measure ${measure_sources})
target_link_libraries(quillomar-measure PRIVATE level_checker)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
add_executable(bare-window bench/bare_window.cpp bench/game/process_facts.cpp)
target_link_libraries(bare-window PRIVATE PkgConfig::Sdl)

if(QUILLOMAR_SANITIZE)
    include(cmake/fuzzers.cmake)
endif()
