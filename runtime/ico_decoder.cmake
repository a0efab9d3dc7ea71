# The ICO decoder's sources, for the runtime library:
#   target_sources(<library> PRIVATE ${KLAVUT_ICO_DECODER_SOURCES})
set(KLAVUT_ICO_DECODER_SOURCES ${CMAKE_CURRENT_LIST_DIR}/ico_decoder.cpp)
