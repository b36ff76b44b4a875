target_sources(tavik_synth PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/recipe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp
)

# tavik-synth RECIPE.snd OUT.wav renders one recipe to a WAV file for listening;
# tavik-synth --bench assets/sounds times the rendering of every recipe.
add_executable(tavik-synth ${CMAKE_CURRENT_LIST_DIR}/tool.cpp)
target_link_libraries(tavik-synth PRIVATE tavik_synth)
