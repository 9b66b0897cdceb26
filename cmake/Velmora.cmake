# velmora_subsystem(NAME [WHOLE] [DEPS ...] [EXCLUDE subfolder ...]): one static library per top folder of src/,
# from every .cpp below it. A folder without sources yet gives an INTERFACE library so dependants still link.
# WHOLE links every object of the library into whatever uses it, also those nothing calls by name: the
# subsystem's files register themselves while the program starts (the dialogs' template rows).
function(velmora_subsystem name)
    cmake_parse_arguments(ARG "WHOLE" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    foreach(folder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/${name}/${folder}/")
    endforeach()
    if(sources AND ARG_WHOLE)
        add_library(velmora_${name}_objects STATIC ${sources})
        target_include_directories(velmora_${name}_objects PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(velmora_${name}_objects PUBLIC ${ARG_DEPS})
        add_library(velmora_${name} INTERFACE)
        target_link_libraries(velmora_${name} INTERFACE
            "$<LINK_LIBRARY:WHOLE_ARCHIVE,velmora_${name}_objects>")
    elseif(sources)
        add_library(velmora_${name} STATIC ${sources})
        target_include_directories(velmora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(velmora_${name} PUBLIC ${ARG_DEPS})
    else()
        add_library(velmora_${name} INTERFACE)
        target_include_directories(velmora_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(velmora_${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# velmora_tests(NAME LIBS...): one test program per folder of tests/, from every *_test.cpp below it.
function(velmora_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
    add_dependencies(${name}_tests velmora_assets)
    gtest_discover_tests(${name}_tests
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "VELMORA_ASSETS_DIR=${VELMORA_ASSETS_OUT}")
endfunction()
