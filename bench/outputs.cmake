# Outputs side by side on a private PulseAudio server: CPU, memory and onset, one output against eight.
add_executable(bench_outputs ${CMAKE_CURRENT_LIST_DIR}/outputs/OutputsBench.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/PrivateServices.cpp)
target_link_libraries(bench_outputs PRIVATE tocsin_core Qt6::Test)
target_include_directories(bench_outputs PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench
  ${PROJECT_SOURCE_DIR}/tests/playback)
