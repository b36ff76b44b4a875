target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/kinds_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/runtime_test.cpp
)
target_include_directories(tavik_tests PRIVATE ${CMAKE_SOURCE_DIR})
