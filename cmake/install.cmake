# cmake --install: the game, its assets, a desktop entry with its icon, and the licences.

install(TARGETS quorlith DESTINATION bin)
install(DIRECTORY ${ASSETS}/ DESTINATION share/quorlith)
install(FILES packaging/quorlith.desktop DESTINATION share/applications)

set(icon ${CMAKE_BINARY_DIR}/quorlith.png)
install(CODE "execute_process(COMMAND_ERROR_IS_FATAL ANY
  COMMAND \"$<TARGET_FILE:bake>\" --preview AppIcon --resolution 1 --bare -o \"${icon}\")")
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)

set(licences share/doc/quorlith/licenses)
install(DIRECTORY sound/licenses/ DESTINATION ${licences})
foreach(fonts averia-serif-gwf quicksand dseg dancingscript comic-neue wqy-microhei)
  install(FILES /usr/share/doc/fonts-${fonts}/copyright DESTINATION ${licences} RENAME font-${fonts}.txt)
endforeach()
