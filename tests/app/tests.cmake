target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_plan_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_test.cpp
)
