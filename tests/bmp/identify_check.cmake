# Runs ImageMagick's identify on FILE: a 24-bit BMP of 358 x 580 at 96 dpi in 20 colours.
# A missing identify is a failure, not a skip: without it nothing outside our code reads the file.
if(NOT IDENTIFY OR NOT EXISTS "${IDENTIFY}")
  message(FATAL_ERROR "ImageMagick's identify was not found; scripts/install-deps installs it")
endif()
execute_process(
  COMMAND ${IDENTIFY} -format "%m %w %h %z %r %k %[resolution.x] %[resolution.y] %U" ${FILE}
  OUTPUT_VARIABLE seen
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
set(expected "^BMP3? 358 580 8 DirectClass sRGB +20 37.8 37.8 PixelsPerCentimeter$")
if(NOT result EQUAL 0 OR NOT seen MATCHES "${expected}")
  message(FATAL_ERROR "identify ${FILE}:\n  saw '${seen}' (exit ${result}) ${errors}\n  expected ${expected}")
endif()
