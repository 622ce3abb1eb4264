# Media engine: time to a real position for WAV and MIDI, memory over 1,000 entries.
add_executable(bench_media ${CMAKE_CURRENT_LIST_DIR}/media/MediaBench.cpp)
target_link_libraries(bench_media PRIVATE tocsin_core)
target_include_directories(bench_media PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests/playback)
