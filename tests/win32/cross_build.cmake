# Configures and builds one of the Windows presets into a folder of the test build.
# Arguments: SOURCE_DIR, PRESET, BINARY_DIR.
foreach(step "--preset;${PRESET};-S;${SOURCE_DIR};-B;${BINARY_DIR}" "--build;${BINARY_DIR}")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake ${step} failed")
  endif()
endforeach()
