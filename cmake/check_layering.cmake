# The one-way rule of the game's code, checked on every build:
#  - the game logic (src/model and the five subsystem folders) includes neither SDL nor curl,
#    nor the platform backends nor the app;
#  - src/model includes only the model; a subsystem folder includes only the model and itself.
# Run as: cmake -DSRC=<the src folder> -P check_layering.cmake
set(subsystems runner world director frontend online)
set(problems "")
foreach(folder model ${subsystems})
  file(GLOB_RECURSE files "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp" "${SRC}/${folder}/*.def")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "<(SDL|curl)")
        list(APPEND problems "${f}: game logic includes ${CMAKE_MATCH_1}: ${line}")
      elseif(line MATCHES "\"([a-z_]+)/")
        set(top "${CMAKE_MATCH_1}")
        if(NOT top STREQUAL "model" AND NOT top STREQUAL folder)
          list(APPEND problems "${f}: ${folder}/ may include only model/ and itself: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(p ${problems})
  message("${p}")
endforeach()
if(problems)
  message(FATAL_ERROR "The game logic breaks the one-way rule (see the lines above).")
endif()
