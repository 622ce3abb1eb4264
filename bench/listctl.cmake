# The colour list and the toolbar pictures: paint, fill and sort costs of the task table.
add_executable(bench_listctl ${CMAKE_CURRENT_LIST_DIR}/listctl/ListBench.cpp)
target_link_libraries(bench_listctl PRIVATE tocsin_ui Qt6::Test)
target_include_directories(bench_listctl PRIVATE ${PROJECT_SOURCE_DIR}/src)
