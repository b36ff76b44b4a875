target_sources(tavik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/assembly_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_plan_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_test.cpp
)

# The one-way rule's build check finds an include of SDL and one of another subsystem.
add_test(NAME Layering.AGameLogicFolderIncludingSdlFailsTheCheck
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/layering_fixture -P ${CMAKE_SOURCE_DIR}/cmake/check_layering.cmake)
set_tests_properties(Layering.AGameLogicFolderIncludingSdlFailsTheCheck PROPERTIES
  PASS_REGULAR_EXPRESSION "world/bad.cpp: game logic includes SDL")
add_test(NAME Layering.ASubsystemIncludingAnotherFailsTheCheck
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/layering_fixture -P ${CMAKE_SOURCE_DIR}/cmake/check_layering.cmake)
set_tests_properties(Layering.ASubsystemIncludingAnotherFailsTheCheck PROPERTIES
  PASS_REGULAR_EXPRESSION "runner/bad.h: runner/ may include only model/ and itself")
add_test(NAME Layering.TheGameKeepsTheRule
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/check_layering.cmake)
