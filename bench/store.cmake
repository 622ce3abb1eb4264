# The task store with 10,000 tasks: load song.ini, scan the table once, save it.
if(benchmark_FOUND)
  add_executable(bench_store ${CMAKE_CURRENT_LIST_DIR}/store/StoreBench.cpp)
  target_link_libraries(bench_store PRIVATE tocsin_core benchmark::benchmark)
endif()
