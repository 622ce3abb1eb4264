# Resident memory over 1,000 task starts: the main window wired as in the program at an accelerated fake
# clock, the real engine, a log filled by earlier days; the same window idle as the peer.
add_executable(bench_memory ${CMAKE_CURRENT_LIST_DIR}/memory/MemoryBench.cpp)
target_link_libraries(bench_memory PRIVATE tocsin_ui Qt6::Test)
target_include_directories(bench_memory PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests
                           ${PROJECT_SOURCE_DIR}/tests/view ${PROJECT_SOURCE_DIR}/tests/playback)
