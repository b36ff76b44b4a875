target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/assets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tap_areas_test.cpp
)
