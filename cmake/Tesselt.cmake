# Helpers shared by every folder's CMakeLists.

# tesselt_library(<name> [QT <components...>] [DEPS <targets...>])
# One static library per source folder; every .cpp of the folder belongs to it,
# so adding a file needs no edit here.
function(tesselt_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tesselt_test(<name> DEPS <targets...>)
# One test binary per test folder (every *_test.cpp in it), registered with CTest
# test by test. Tests run with their own suite data and settings folders.
function(tesselt_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TESSELT_TEST_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TESSELT_PROGRAM_DIR="${TESSELT_PROGRAM_DIR}"
    TESSELT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${TESSELT_TEST_DIR}"
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds each listed folder that has a CMakeLists.txt.
function(tesselt_subdirectories)
  foreach(_dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_dir}/CMakeLists.txt")
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()

# tesselt_screenshot_tests(<program target> <test name prefix> <folder below build/screenshots, or "">)
# The picture program's runs in English and in Japanese, offscreen and, where
# xvfb-run is installed, under Xvfb (pictures in build/screenshots/xvfb/...). Each
# run fails when a text of a window does not fit its control.
function(tesselt_screenshot_tests target prefix folder)
  set(_offscreen "${CMAKE_BINARY_DIR}/screenshots")
  set(_xvfb "${CMAKE_BINARY_DIR}/screenshots/xvfb")
  if(folder)
    string(APPEND _offscreen "/${folder}")
    string(APPEND _xvfb "/${folder}")
  endif()
  find_program(XVFB_RUN xvfb-run)
  foreach(_language English Japanese)
    add_test(NAME ${prefix}.Offscreen.${_language} COMMAND ${target} --language ${_language} "${_offscreen}")
    set_tests_properties(${prefix}.Offscreen.${_language} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    if(XVFB_RUN)
      add_test(NAME ${prefix}.UnderXvfb.${_language}
               COMMAND "${XVFB_RUN}" -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${target}>
                       --language ${_language} "${_xvfb}")
      set_tests_properties(${prefix}.UnderXvfb.${_language} PROPERTIES TIMEOUT 180)
    endif()
  endforeach()
endfunction()
