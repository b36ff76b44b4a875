# The level director and the level table. The table is generated at build time from the
# chunk files in data/level by tavik_levelgen.
set(TAVIK_LEVEL_DIR ${CMAKE_CURRENT_LIST_DIR}/../../data/level)
set(TAVIK_LEVEL_TOOLS ${CMAKE_CURRENT_LIST_DIR}/../../tools/level)
set(TAVIK_LEVEL_FILES)
foreach(n 01 02 03 04 05 06 07 08 09 10)
  list(APPEND TAVIK_LEVEL_FILES ${TAVIK_LEVEL_DIR}/chunk${n}.lvl)
endforeach()

# The chunk-file reader shared by the generator, the report tool and the tests.
add_library(tavik_level_tools STATIC
  ${TAVIK_LEVEL_TOOLS}/level_table.cpp
  ${TAVIK_LEVEL_TOOLS}/level_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../model/names.cpp
)
target_include_directories(tavik_level_tools PUBLIC ${CMAKE_CURRENT_LIST_DIR}/.. ${CMAKE_CURRENT_LIST_DIR}/../..)

add_executable(tavik_levelgen ${TAVIK_LEVEL_TOOLS}/levelgen.cpp)
target_link_libraries(tavik_levelgen PRIVATE tavik_level_tools)

add_executable(tavik_level_report ${TAVIK_LEVEL_TOOLS}/report.cpp)
target_link_libraries(tavik_level_report PRIVATE tavik_level_tools)

set(TAVIK_LEVEL_DATA ${CMAKE_CURRENT_BINARY_DIR}/src/director/level_data.cpp)
add_custom_command(
  OUTPUT ${TAVIK_LEVEL_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/src/director
  COMMAND tavik_levelgen ${TAVIK_LEVEL_DIR} ${TAVIK_LEVEL_DATA}
  DEPENDS tavik_levelgen ${TAVIK_LEVEL_FILES}
  COMMENT "Generating the level table from data/level"
  VERBATIM)

target_sources(tavik_director PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/register.cpp
  ${TAVIK_LEVEL_DATA}
)
