target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/item_buttons_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menus_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pages_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pause_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/revive_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_test.cpp
)
