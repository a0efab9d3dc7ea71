# Installs into a fresh prefix and checks what lands there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file bin/klavut share/applications/klavut.desktop share/metainfo/klavut.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Installed stripped: no debugging sections, no symbol table.
execute_process(COMMAND ${READELF} --section-headers --wide ${PREFIX}/bin/klavut OUTPUT_VARIABLE sections
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf failed on bin/klavut: ${result}")
endif()
string(REGEX MATCHALL " \\.(debug_[a-z_]+|symtab) " unstripped "${sections}")
if(unstripped)
  message(FATAL_ERROR "bin/klavut is installed with${unstripped}")
endif()

foreach(size 16 32)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/klavut.png)
  execute_process(COMMAND ${IDENTIFY} -format "%w %h %A" ${png} OUTPUT_VARIABLE info RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT info MATCHES "^${size} ${size} (True|Blend)")
    message(FATAL_ERROR "icon ${png}: '${info}' (want ${size} x ${size} with transparency)")
  endif()
endforeach()

execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/klavut.desktop RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "desktop entry: ${out}")
endif()

file(READ ${PREFIX}/share/metainfo/klavut.metainfo.xml metainfo)
foreach(wanted "<release version=\"1.00\"/>" "<developer_name>Klavut-Werkstatt</developer_name>" "<name>klavut</name>")
  string(FIND "${metainfo}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "metainfo lacks ${wanted}")
  endif()
endforeach()
