# One master-volume round trip against a private null-sink PulseAudio server.
add_executable(bench_mixer ${CMAKE_CURRENT_SOURCE_DIR}/mixer/BenchMixer.cpp
                           ${PROJECT_SOURCE_DIR}/tests/support/PrivateServices.cpp)
target_include_directories(bench_mixer PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_mixer PRIVATE tocsin_core Qt6::Test)
