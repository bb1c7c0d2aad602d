# package_fuzz: every reader of package files (codec, record reader, unpacking
# through join_under) under ASan and UBSan. The sources are compiled here with the
# sanitizers rather than linked from the libraries, so the rest of the build stays
# as it is.
set(_package_fuzz_sources
  "${PROJECT_SOURCE_DIR}/updater/codec/he3_codec.cpp"
  "${PROJECT_SOURCE_DIR}/package/lab_package.cpp"
  "${PROJECT_SOURCE_DIR}/platform/safe_path.cpp"
  "${PROJECT_SOURCE_DIR}/package/package_walk.cpp"
  "${PROJECT_SOURCE_DIR}/package/lab_ini.cpp"
  "${PROJECT_SOURCE_DIR}/platform/ini.cpp"
  "${PROJECT_SOURCE_DIR}/platform/file_read.cpp"
  "${PROJECT_SOURCE_DIR}/platform/text.cpp"
  "${PROJECT_SOURCE_DIR}/platform/folders.cpp"
  "${PROJECT_SOURCE_DIR}/updater/update_unpack.cpp")
set(_package_fuzz_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1)

# The standalone driver: the corpus, then seeded mutations for a fixed time.
add_executable(package_fuzz
  "${CMAKE_CURRENT_SOURCE_DIR}/package_fuzz.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/package_fuzz_driver.cpp"
  ${_package_fuzz_sources})
set_target_properties(package_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TESSELT_TEST_DIR}" AUTOMOC OFF)
target_include_directories(package_fuzz PRIVATE "${PROJECT_SOURCE_DIR}")
target_compile_options(package_fuzz PRIVATE ${_package_fuzz_flags})
target_link_options(package_fuzz PRIVATE -fsanitize=address,undefined)
add_test(NAME package_fuzz
         COMMAND package_fuzz --seconds 5 "${CMAKE_CURRENT_SOURCE_DIR}/corpus/package")
set_tests_properties(package_fuzz PROPERTIES
  ENVIRONMENT "ASAN_OPTIONS=abort_on_error=1:detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# With clang: a libFuzzer binary (-DTESSELT_LIBFUZZER=ON), run by hand:
#   build/tests/package_libfuzzer tests/fuzz/corpus/package
if((TESSELT_LIBFUZZER OR TESSELT_FUZZ) AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_executable(package_libfuzzer "${CMAKE_CURRENT_SOURCE_DIR}/package_fuzz.cpp" ${_package_fuzz_sources})
  set_target_properties(package_libfuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TESSELT_TEST_DIR}" AUTOMOC OFF)
  target_include_directories(package_libfuzzer PRIVATE "${PROJECT_SOURCE_DIR}")
  target_compile_options(package_libfuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer -g -O1)
  target_link_options(package_libfuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
