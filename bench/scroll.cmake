# The status line at speed 500: CPU and wake-ups per second against peers, the area painted per tick.
add_executable(bench_scroll ${CMAKE_CURRENT_LIST_DIR}/scroll/ScrollBench.cpp)
target_link_libraries(bench_scroll PRIVATE tocsin_ui)
target_include_directories(bench_scroll PRIVATE ${PROJECT_SOURCE_DIR}/src)
