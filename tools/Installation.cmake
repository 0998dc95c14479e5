# The installation's files beside the executable (the program folder):
#  - the supplied password store unins000.dll, put there only when no store is there yet, so
#    that a rebuild never resets a password the user has changed;
#  - the manual Guida.pdf, rendered from the same text the help viewer shows;
#  - the deadlines' warning sound Avviso.mp3, put there only when none is there, so that a sound
#    the user chose in its place stays.
#
# Run as a script (cmake -DSTORE=<supplied store> -DDEST=<store in the program folder> -P
# Installation.cmake) it does the "only when missing" copy.

if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT EXISTS "${DEST}" AND NOT IS_SYMLINK "${DEST}")
        get_filename_component(dest_dir "${DEST}" DIRECTORY)
        file(MAKE_DIRECTORY "${dest_dir}")
        file(COPY_FILE "${STORE}" "${DEST}")
        message(STATUS "Supplied: ${DEST}")
    endif()
    return()
endif()

# Password store: checked on every build of the program, copied only when missing.
add_custom_target(velmora_store ALL
    COMMAND ${CMAKE_COMMAND} -DSTORE=${CMAKE_SOURCE_DIR}/resources/install/unins000.dll
            -DDEST=$<TARGET_FILE_DIR:velmora>/unins000.dll -P ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
add_dependencies(velmora velmora_store)

# Warning sound of the deadlines' start panel: our own short chime, copied only when missing.
add_custom_target(velmora_sound ALL
    COMMAND ${CMAKE_COMMAND} -DSTORE=${CMAKE_SOURCE_DIR}/resources/install/Avviso.mp3
            -DDEST=$<TARGET_FILE_DIR:velmora>/Avviso.mp3 -P ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
add_dependencies(velmora velmora_sound)

# Manual: a small generator prints the manual's paragraphs to PDF (offscreen, no display needed).
add_executable(velmora_manualpdf ${CMAKE_SOURCE_DIR}/tools/manualpdf/main.cpp
                                 ${CMAKE_SOURCE_DIR}/core/Manuale.cpp)
target_include_directories(velmora_manualpdf PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(velmora_manualpdf PRIVATE Qt6::Core Qt6::Gui)
# Kept out of the program folder: it is a build tool, not part of the installation.
set_target_properties(velmora_manualpdf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(VELMORA_MANUAL_PDF ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Guida.pdf)
add_custom_command(OUTPUT ${VELMORA_MANUAL_PDF}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${VELMORA_SANITIZER_ENV}
            $<TARGET_FILE:velmora_manualpdf> ${VELMORA_MANUAL_PDF}
    DEPENDS velmora_manualpdf
    COMMENT "Rendering the manual Guida.pdf"
    VERBATIM)
add_custom_target(velmora_manual ALL DEPENDS ${VELMORA_MANUAL_PDF})
add_dependencies(velmora velmora_manual)
