target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bonus_exit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fails_cleanly_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flow_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/harness_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/online_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rides_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shop_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_flow_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_prompt_test.cpp
)
target_compile_definitions(tavik_tests PRIVATE TAVIK_BINARY="$<TARGET_FILE:tavik-run>")
add_dependencies(tavik_tests tavik-run)
target_compile_definitions(tavik_tests PRIVATE TAVIK_SCOREBOARD_BINARY="$<TARGET_FILE:tavik-scoreboard>")
add_dependencies(tavik_tests tavik-scoreboard)
