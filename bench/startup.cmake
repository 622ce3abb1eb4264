# The peer of bench/startup/bench_startup.py: the smallest Qt window.
add_executable(bench_smallest_window ${CMAKE_CURRENT_LIST_DIR}/startup/SmallestWindow.cpp)
target_link_libraries(bench_smallest_window PRIVATE tocsin_ui)
