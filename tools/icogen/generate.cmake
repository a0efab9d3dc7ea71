# Makes every generated icon file from the pixel maps in ART_DIR, laid out under OUT_DIR as in
# resources/. Arguments: ICOGEN, ART_DIR, OUT_DIR.
function(icogen)
  execute_process(COMMAND ${ICOGEN} ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "icogen ${ARGN} failed")
  endif()
endfunction()

file(MAKE_DIRECTORY ${OUT_DIR}/win32)
foreach(name picsonne picregen Klavut cmdsonne)
  icogen(${ART_DIR}/${name}.txt --ico ${OUT_DIR}/${name}.ico)
endforeach()
icogen(${ART_DIR}/app_icon.txt --ico ${OUT_DIR}/klavut1.ico --resources ${OUT_DIR}/win32 30001)
