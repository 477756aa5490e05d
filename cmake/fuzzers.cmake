# The fuzzers share the sanitize build. Only the parsers report their coverage, so the tests keep their speed.
set(coverage -fsanitize-coverage=inline-8bit-counters,pc-table)
set(parser_sources
    config/config_fill config/config_settings config/config_value config/mab
    engine/canvas/text/rich_text engine/canvas/text/text_layout
    foundation/storage/binary_format foundation/time/date_time
    gameplay/level_data gameplay/levels/cell_codes gameplay/levels/level_generator
    gameplay/levels/level_layout gameplay/levels/levels_csv
    platform/internal/preferences_file platform/json_text platform/number_text
    screens/missions/mission screens/missions/mission_kinds)
list(TRANSFORM parser_sources REPLACE ".+" "src/\\0.cpp")
set_source_files_properties(${parser_sources} PROPERTIES COMPILE_OPTIONS ${coverage})

add_library(fuzz_support STATIC fuzz/entry.cpp bench/levels/running_game.cpp)
target_include_directories(fuzz_support PUBLIC bench/levels)
target_link_libraries(fuzz_support PUBLIC test_support)
target_precompile_headers(fuzz_support REUSE_FROM engine)

add_custom_target(fuzzers)

# fuzz/NAME.cpp becomes fuzz-NAME, and a test that tries so many inputs.
function(add_fuzzer name runs)
    add_game_program(fuzz-${name} fuzz/${name}.cpp)
    set_source_files_properties(fuzz/${name}.cpp PROPERTIES COMPILE_OPTIONS ${coverage})
    target_link_libraries(fuzz-${name} PRIVATE fuzz_support)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
    add_test(NAME Fuzz.${name}
             COMMAND "${PROJECT_SOURCE_DIR}/fuzz/run.sh" $<TARGET_FILE:fuzz-${name}> -seed=1 -runs=${runs})
endfunction()

add_fuzzer(binary 500)
add_fuzzer(config 500)
add_fuzzer(levels 30)
add_fuzzer(preferences 2000)
add_fuzzer(rich_text 1000)
