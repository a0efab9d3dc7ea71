# Makes every icon file afresh from its pixel map into WORK_DIR and compares it byte for byte
# with the committed one under RESOURCES_DIR. Arguments: ICOGEN, ART_DIR, RESOURCES_DIR, WORK_DIR, GENERATE.
set(expected
  Klavut.ico cmdsonne.ico klavut1.ico picregen.ico picsonne.ico
  win32/icon_30001.bin win32/icon_30002.bin win32/icon_30003.bin win32/icon_group.bin)

file(REMOVE_RECURSE ${WORK_DIR})
set(OUT_DIR ${WORK_DIR})
include(${GENERATE})

file(GLOB_RECURSE generated LIST_DIRECTORIES false RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
list(SORT generated)
if(NOT generated STREQUAL expected)
  message(FATAL_ERROR "generated ${generated}, expected ${expected}")
endif()

foreach(file ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${file} ${RESOURCES_DIR}/${file}
                  RESULT_VARIABLE differs)
  if(differs)
    list(APPEND stale ${file})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "not what the pixel maps make: ${stale}; build the target regenerate-icons")
endif()
