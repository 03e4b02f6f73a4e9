# One library target per source folder: src/<a>/<b> becomes varir_<a>_<b>.
# Sources are picked up by glob so that a new class needs no build edit; a
# folder's ui/ subfolder becomes a separate target, varir_<a>_<b>_ui, the only
# one that may link Qt Widgets. A folder without sources yet becomes an
# interface target, so dependants can name it before it is written.

function(varir_target_name out dir)
  string(REPLACE "/" "_" name "${dir}")
  set(${out} "varir_${name}" PARENT_SCOPE)
endfunction()

function(varir_glob_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/${dir}/*.cpp"
    "${PROJECT_SOURCE_DIR}/${dir}/*.h")
  set(${out} "${srcs}" PARENT_SCOPE)
endfunction()

function(varir_has_cpp out files)
  set(found FALSE)
  foreach(f IN LISTS files)
    if(f MATCHES "\\.cpp$")
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# varir_folder(<dir below src> [WIDGETS] [DEPS targets...] [UI_DEPS targets...])
# WIDGETS marks a folder that is all widget code (platform/ui); every other
# folder is headless and checked to stay free of Qt Widgets.
function(varir_folder dir)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS;UI_DEPS" ${ARGN})
  varir_target_name(target "${dir}")
  varir_glob_sources(srcs "src/${dir}")
  varir_has_cpp(has_cpp "${srcs}")
  if(has_cpp)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_WIDGETS)
    set_property(GLOBAL APPEND PROPERTY VARIR_UI_TARGETS ${target})
  else()
    set_property(GLOBAL APPEND PROPERTY VARIR_HEADLESS_TARGETS ${target})
  endif()

  varir_glob_sources(ui_srcs "src/${dir}/ui")
  varir_has_cpp(has_ui "${ui_srcs}")
  if(has_ui)
    add_library(${target}_ui STATIC ${ui_srcs})
    set_target_properties(${target}_ui PROPERTIES AUTOMOC ON)
    target_link_libraries(${target}_ui PUBLIC ${target} varir_platform_ui Qt6::Widgets ${ARG_UI_DEPS})
    set_property(GLOBAL APPEND PROPERTY VARIR_UI_TARGETS ${target}_ui)
  endif()
endfunction()

# varir_shared_folders(<library name> FOLDERS dirs... [DEPS targets...])
# Builds the sources of several headless folders into one shared library,
# lib<library name>.so in the program folder, for state that must exist once
# per process however many of our libraries are loaded. Each folder keeps its
# target name (varir_<a>_<b>), as an interface target that links the library.
function(varir_shared_folders name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(all)
  foreach(dir IN LISTS ARG_FOLDERS)
    varir_glob_sources(srcs "src/${dir}")
    list(APPEND all ${srcs})
  endforeach()
  add_library(${name} SHARED ${all})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY VARIR_HEADLESS_TARGETS ${name})
  foreach(dir IN LISTS ARG_FOLDERS)
    varir_target_name(target "${dir}")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${name})
    set_property(GLOBAL APPEND PROPERTY VARIR_HEADLESS_TARGETS ${target})
  endforeach()
endfunction()

# varir_tests(<dir below tests> [SINGLE_THREADED] LIBS targets...)
# Every *.cpp in tests/<dir> goes into one test program; GUI programs link the
# GUI test main, which runs them on Qt's offscreen platform.
# A program's tests carry the label "threads" unless it is SINGLE_THREADED
# (it starts no thread, nor does any code it runs); CI runs every program
# labelled "threads" again under ThreadSanitizer, from the list
# varir_write_threaded_tests writes, so a new program is in it by default.
function(varir_tests dir)
  cmake_parse_arguments(ARG "SINGLE_THREADED" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" name "${dir}")
  set(exe "test_${name}")
  add_executable(${exe} ${srcs})
  set_target_properties(${exe} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    AUTOMOC ON)
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${ARG_LIBS} varir_testsupport GTest::gtest GTest::gmock)
  # The test mains set the environment the tests rely on (program folder,
  # test data, offscreen platform), so a test program run by hand behaves as
  # under CTest.
  if(ARG_SINGLE_THREADED)
    set(label single_threaded)
    set_property(GLOBAL APPEND PROPERTY VARIR_SINGLE_THREADED_TESTS ${exe})
  else()
    set(label threads)
    set_property(GLOBAL APPEND PROPERTY VARIR_THREADED_TESTS ${exe})
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES LABELS ${label})
endfunction()

# Writes the programs labelled "threads", one a line, to <threaded>, and the
# single-threaded ones to <single> (CI checks that those start no thread).
function(varir_write_threaded_tests threaded single)
  foreach(kind IN ITEMS threaded single)
    if(kind STREQUAL "threaded")
      get_property(programs GLOBAL PROPERTY VARIR_THREADED_TESTS)
    else()
      get_property(programs GLOBAL PROPERTY VARIR_SINGLE_THREADED_TESTS)
    endif()
    list(JOIN programs "\n" text)
    file(GENERATE OUTPUT ${${kind}} CONTENT "${text}\n")
  endforeach()
endfunction()
