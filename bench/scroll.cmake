# The status line at speed 500: CPU per second of wall time and the area painted per tick.
add_executable(bench_scroll ${CMAKE_CURRENT_LIST_DIR}/scroll/ScrollBench.cpp)
target_link_libraries(bench_scroll PRIVATE tocsin_ui)
