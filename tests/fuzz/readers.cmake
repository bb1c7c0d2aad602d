# Fuzz targets: each <name>_fuzz.cpp is one entry point taking bytes
# (LLVMFuzzerTestOneInput). With the usual compiler each replays its saved
# corpus (corpus/<name>/) as a CTest test. Configured with clang and
# -DTESSELT_FUZZ=ON they build as libFuzzer programs with AddressSanitizer and
# UndefinedBehaviorSanitizer, for fuzzing by hand (see README.md here).
#
# One line per target below: tesselt_fuzz_target(<name> DEPS <libraries...>).
# (TESSELT_FUZZ is the top-level option that also builds every library with
# the sanitizers.)

function(tesselt_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(_target ${name}_fuzz)
  if(TESSELT_FUZZ)
    add_executable(${_target} ${_target}.cpp)
    target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${_target} ${_target}.cpp fuzz_replay_main.cpp)
    add_test(NAME fuzz_replay.${name}
             COMMAND ${_target} "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}"
             WORKING_DIRECTORY "${TESSELT_TEST_DIR}")
    set_tests_properties(fuzz_replay.${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
  set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  target_link_libraries(${_target} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${_target} PRIVATE TESSELT_PROGRAM_DIR="${TESSELT_PROGRAM_DIR}")
endfunction()

tesselt_fuzz_target(topology DEPS strovan_shell tesselt_topology)
tesselt_fuzz_target(console_line DEPS strovan_commands strovan_show strovan_console)
tesselt_fuzz_target(telnet_keys DEPS strovan_console)
tesselt_fuzz_target(command_table DEPS strovan_console)
tesselt_fuzz_target(language_table DEPS strovan_shell)
tesselt_fuzz_target(ini DEPS tesselt_topology tesselt_platform)
tesselt_fuzz_target(lab_catalogue DEPS drillbook_catalogue)

# The typed-line target reads the command table the build writes.
if(TARGET command_table)
  add_dependencies(console_line_fuzz command_table)
endif()
