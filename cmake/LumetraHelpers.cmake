# Shared build helpers: warnings, precompiled headers, libraries, tests, benchmarks, fuzzers.

function(lumetra_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(LUMETRA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Precompiled Qt headers for targets that use Qt Widgets.
function(lumetra_qt_pch target)
    if(LUMETRA_PCH)
        target_precompile_headers(${target} PRIVATE
            <QtCore/QtCore>
            <QtGui/QtGui>
            <QtWidgets/QtWidgets>)
    endif()
endfunction()

# lumetra_library(NAME SOURCES... [QT]) - a static library of one subsystem folder.
# Sources are globbed by the caller; QT turns on the Qt precompiled header, unless the library is a
# unity build: with the sanitizers and debug info the image is 260 MB, and loading it costs a batch
# more than parsing the Qt headers its files really include.
function(lumetra_library name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        message(STATUS "${name}: no sources yet, not built")
        return()
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    lumetra_warnings(${name})
    if(ARG_QT AND NOT LUMETRA_UNITY)
        lumetra_qt_pch(${name})
    endif()
    lumetra_unity(${name})
endfunction()

# lumetra_unity(target) - unity build: a library's sources are compiled in batches, so the Qt
# headers are parsed once per batch instead of once per file. File-local helpers (anonymous
# namespaces, static functions) therefore need names that are unique within their library; a file
# that cannot share a batch gets SKIP_UNITY_BUILD_INCLUSION. Tests stay one file per program.
# The batch files are our own rather than CMake's: they include their sources by a path relative
# to the build folder, so a clone at another path compiles the same text and hits the compiler
# cache. They are written at the end of the folder's CMakeLists, after every source property is set.
function(lumetra_unity target)
    if(LUMETRA_UNITY)
        # Arguments of a deferred call are read when it runs, so the name is written in now.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL lumetra_write_unity [[${target}]])")
    endif()
endfunction()

function(lumetra_write_unity target)
    get_target_property(sources ${target} SOURCES)
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_unity")
    set(batch "")
    set(batched "")
    set(count 0)
    set(index 0)
    set(unity_files "")
    foreach(src IN LISTS sources)
        if(NOT src MATCHES "\\.(cpp|cc|cxx)$")
            continue()
        endif()
        get_source_file_property(skip "${src}" SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(generated "${src}" GENERATED)
        if(skip OR generated)
            continue()
        endif()
        get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        file(RELATIVE_PATH rel "${dir}" "${abs}")
        string(APPEND batch "#include \"${rel}\"\n")
        list(APPEND batched "${src}")
        math(EXPR count "${count} + 1")
        if(count EQUAL LUMETRA_UNITY_BATCH_SIZE)
            file(CONFIGURE OUTPUT "${dir}/unity_${index}.cpp" CONTENT "${batch}")
            list(APPEND unity_files "${dir}/unity_${index}.cpp")
            math(EXPR index "${index} + 1")
            set(batch "")
            set(count 0)
        endif()
    endforeach()
    if(count GREATER 0)
        file(CONFIGURE OUTPUT "${dir}/unity_${index}.cpp" CONTENT "${batch}")
        list(APPEND unity_files "${dir}/unity_${index}.cpp")
    endif()
    if(unity_files)
        set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${unity_files})
    endif()
    # moc looks at every header of the target, so this one, rewritten only when the globbed file
    # list changes, makes moc run again for a header added to an existing library.
    set(listing "// Files of ${target}; rewritten when the list changes.\n")
    foreach(src IN LISTS sources)
        get_filename_component(src_name "${src}" NAME)
        string(APPEND listing "// ${src_name}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${dir}/sources_list.h" CONTENT "${listing}")
    target_sources(${target} PRIVATE "${dir}/sources_list.h")
endfunction()

# lumetra_add_test(tst_name [SOURCES extra...] LIBS libs... [SLOW_UNWIND] [NO_TEST])
# One QtTest executable from tst_name.cpp in the current folder, run by CTest on the offscreen
# platform with its own HOME and XDG folders so no test sees another's settings.
# AddressSanitizer records the stack of each allocation by frame pointers (fast_unwind_on_malloc=1).
# The checks are the same as with the unwind tables, but a report's allocation stack ends at the
# first system library frame (Qt's own are built without frame pointers); to see a report in full,
# run the program with ASAN_OPTIONS=fast_unwind_on_malloc=0. The slow unwinder took half to two
# thirds of the suite's run time (walking the unwind tables at every allocation and free).
# SLOW_UNWIND keeps the unwind tables for a program whose leak reports must reach deep Qt frames:
# the suppressions of Qt's own leftovers (tests/lsan.supp, the line edit's clear-button fade) match
# frames that a frame-pointer stack lacks.
function(lumetra_add_test name)
    cmake_parse_arguments(ARG "SLOW_UNWIND;NO_TEST" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${name}.cpp ${ARG_SOURCES})
    # Every test links Widgets so that it can reuse the shared precompiled header.
    target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Widgets ${ARG_LIBS})
    # tests/support: waits at the program's end for threads still ending, before the leak check.
    target_link_libraries(${name} PRIVATE lumetra_quietexit)
    lumetra_warnings(${name})
    if(LUMETRA_SANITIZE)
        # A test's own code is glue around the libraries, which keep their optimisation: compiled
        # without it a test file builds in half the time (the largest share of a clean build) and
        # the programs run about as fast.
        target_compile_options(${name} PRIVATE -O0)
    endif()
    if(LUMETRA_PCH AND TARGET lumetra_testpch)
        target_precompile_headers(${name} REUSE_FROM lumetra_testpch)
        # A test's moc output is included by the test itself, which leaves this file empty: without
        # the header image it compiles in a tenth of a second instead of ten.
        set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # NO_TEST: the program is run only by the tests its folder registers with lumetra_register_test.
    if(ARG_NO_TEST)
        return()
    endif()
    # Read by lumetra_register_test from this scope.
    set(LUMETRA_TEST_SLOW_UNWIND ${ARG_SLOW_UNWIND})
    lumetra_register_test(${name} ${ARG_TIMEOUT} "${ARG_LABELS}" ${ARG_ARGS})
endfunction()

# lumetra_register_test(name timeout labels [PROGRAM program] [ARGS...]) - runs the program `name`
# (or `program`, where one program's test functions run as several tests side by side) as a CTest
# test with the arguments, on the offscreen platform with its own HOME and XDG folders.
function(lumetra_register_test name timeout labels)
    cmake_parse_arguments(REG "" "PROGRAM" "" ${ARGN})
    if(NOT REG_PROGRAM)
        set(REG_PROGRAM ${name})
    endif()
    if(LUMETRA_SANITIZE)
        # Retries once when LeakSanitizer's tracer crashes after a full pass (see the script).
        add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-sanitized-test $<TARGET_FILE:${REG_PROGRAM}> ${REG_UNPARSED_ARGUMENTS})
    else()
        add_test(NAME ${name} COMMAND ${REG_PROGRAM} ${REG_UNPARSED_ARGUMENTS})
    endif()
    if(LUMETRA_TEST_SLOW_UNWIND)
        set(unwind 0)
    else()
        set(unwind 1)
    endif()
    # QtTest ends a single test function after 300 s of its own; on a loaded two-core machine one
    # picture-heavy function can need longer, so the program's CTest limit is the only one.
    math(EXPR function_ms "${timeout} * 1000")
    # intercept_tls_get_addr=0: the sanitizer runtimes of GCC 12 and clang 14 take a thread's copy
    # of a loaded module's thread-local data that malloc placed 16 bytes into a page for a block
    # with the header of glibc before 2.25, and read a range to scan from the allocator's words
    # before it; LeakSanitizer's tracer then crashes at exit ("Tracer caught signal 11") when a
    # thread alive there, the main one included, has such a block (tests/sanitizers). Where the
    # blocks land depends on the order of allocations between threads, so it came with load. The
    # leak check does not need the reading: glibc allocates those blocks with malloc, and they are
    # reached through the thread's own list of them.
    set(home "${CMAKE_BINARY_DIR}/testhome/${name}")
    file(MAKE_DIRECTORY "${home}")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${timeout}
        LABELS "${labels}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${function_ms};TZ=UTC;LC_ALL=C.UTF-8;HOME=${home};XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_CACHE_HOME=${home}/cache;XDG_RUNTIME_DIR=${home}/run;LUMETRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};LUMETRA_BINARY_DIR=${CMAKE_BINARY_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;ASAN_OPTIONS=fast_unwind_on_malloc=${unwind}:detect_leaks=1:intercept_tls_get_addr=0:strict_string_checks=1:detect_stack_use_after_return=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# lumetra_add_bench(name SOURCES... LIBS libs...) - a Google Benchmark program under bench/.
function(lumetra_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LIBS})
    lumetra_warnings(${name})
endfunction()

# lumetra_add_fuzzer(name SOURCES... LIBS libs... [INCLUDES dirs...]) - a libFuzzer target under fuzz/ (fuzz_<x> in
# fuzz/<x>). In the fuzz build (LUMETRA_FUZZ, clang) it is the libFuzzer program; in the test build
# the same harness is linked with fuzz/support/replaymain.cpp as the test tst_fuzz_<x>, which runs
# the committed seeds and reproducers (fuzz/corpus/<x>) through it once, so every harness is
# compiled and run on every change.
function(lumetra_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
    if(LUMETRA_FUZZ)
        add_executable(${name} ${ARG_SOURCES})
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
        target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/support ${ARG_INCLUDES})
        lumetra_warnings(${name})
    endif()
    if(LUMETRA_TESTS)
        string(REGEX REPLACE "^fuzz_" "" short ${name})
        set(replay tst_${name})
        add_executable(${replay} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/support/replaymain.cpp)
        target_link_libraries(${replay} PRIVATE ${ARG_LIBS})
        target_include_directories(${replay} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/support ${ARG_INCLUDES})
        lumetra_warnings(${replay})
        lumetra_register_test(${replay} 300 "fuzz" ${CMAKE_SOURCE_DIR}/fuzz/corpus/${short})
    endif()
endfunction()

# lumetra_draw_picture(SVG PNG WIDTH HEIGHT MODE LABEL) - a build rule drawing the SVG source to the
# PNG at WIDTH x HEIGHT pixels, MODE "rgb" (full colour) or "indexed" (palette), by the report
# picture program of src/reports/family. The program carries the sanitizers of its build; leaks of
# the display libraries at its exit are not ours to report and must not fail the build.
function(lumetra_draw_picture svg png width height mode label)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:lumetra_reportpicture> ${svg} ${png} ${width} ${height} ${mode}
        DEPENDS lumetra_reportpicture ${svg}
        COMMENT "Drawing ${label}")
endfunction()

# lumetra_render_svg(SVG COMMENT text PICTURES path:WIDTHxHEIGHT...) - a build rule rendering the
# SVG source to each picture (PNG or JPEG by its name) at its size, by our renderer of
# src/resources, making the pictures' folders first. Its sanitizer leak report is off as above.
function(lumetra_render_svg svg)
    cmake_parse_arguments(ARG "" "COMMENT" "PICTURES" ${ARGN})
    set(outputs "")
    set(folders "")
    foreach(entry ${ARG_PICTURES})
        string(REGEX REPLACE ":[^:]*$" "" out ${entry})
        get_filename_component(folder ${out} DIRECTORY)
        list(APPEND outputs ${out})
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folders}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:lumetra-svgtopng> ${svg} ${ARG_PICTURES}
        DEPENDS lumetra-svgtopng ${svg}
        COMMENT "${ARG_COMMENT}")
endfunction()

# lumetra_compiled_resources(OUT_VAR NAME name PREFIX prefix DIR dir FILES alias... COMMENT text
#                            [NO_COMPRESS])
# Files made at build time in <build folder>/DIR, compiled in as resources: each ":PREFIX/alias"
# (PREFIX "/" for none) is the file DIR/alias. Writes NAME.qrc listing them and a rule running rcc
# on it (NO_COMPRESS: stored as they are, for pictures that are compressed already); OUT_VAR
# receives the generated qrc_NAME.cpp to add to the library's sources.
function(lumetra_compiled_resources out_var)
    cmake_parse_arguments(ARG "NO_COMPRESS" "NAME;PREFIX;DIR;COMMENT" "FILES" ${ARGN})
    set(rcc_options "")
    if(ARG_NO_COMPRESS)
        set(rcc_options --no-compress)
    endif()
    set(qrc_text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"${ARG_PREFIX}\">\n")
    set(inputs "")
    foreach(alias ${ARG_FILES})
        string(APPEND qrc_text "    <file alias=\"${alias}\">${ARG_DIR}/${alias}</file>\n")
        list(APPEND inputs ${CMAKE_CURRENT_BINARY_DIR}/${ARG_DIR}/${alias})
    endforeach()
    string(APPEND qrc_text "</qresource>\n</RCC>\n")
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.qrc)
    file(GENERATE OUTPUT ${qrc} CONTENT "${qrc_text}")
    set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${ARG_NAME}.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND Qt5::rcc --name ${ARG_NAME} ${rcc_options} --output ${cpp} ${qrc}
        DEPENDS ${inputs} ${qrc}
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        COMMENT "${ARG_COMMENT}")
    set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON)
    set(${out_var} ${cpp} PARENT_SCOPE)
endfunction()
