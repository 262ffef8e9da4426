# Every folder of src/ is one library that sees only the floors below it (see docs/architecture.md).

set(RIVETWING_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

function(rivetwing_defaults target)
    target_compile_options(${target} PRIVATE ${RIVETWING_WARNINGS})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <cstdint> <functional> <memory> <optional> <string> <string_view> <vector>
        <glm/glm.hpp> <fmt/core.h>)
endfunction()

# rivetwing_floor(NAME folder DEPENDS lower-libraries... LIBRARIES outside-libraries...)
function(rivetwing_floor name)
    cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ARG_FOLDER}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        rivetwing_defaults(${name})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} ${ARG_LIBRARIES})
    endif()
endfunction()

# rivetwing_tests(NAME folder DEPENDS libraries...): one test program per folder of tests/.
function(rivetwing_tests name)
    cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ARG_FOLDER}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    rivetwing_defaults(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "RIVETWING_ASSETS=${PROJECT_BINARY_DIR}/assets")
endfunction()
