# Gathers what the game loads at run time in assets/ beside it: baked art, fonts and sound.

set(ASSETS ${CMAKE_BINARY_DIR}/assets)

if(QUORLITH_BAKED_ASSETS)
  file(CREATE_LINK ${QUORLITH_BAKED_ASSETS} ${ASSETS} SYMBOLIC)
  return()
endif()

foreach(font
    AveriaSerifGWF-Regular.ttf AveriaSerifGWF-Bold.ttf AveriaSerifGWF-Italic.ttf
    Quicksand-Medium.ttf Quicksand-Bold.ttf
    DSEG7Classic-Bold.ttf DSEG14Classic-Bold.ttf
    DancingScript-Bold.otf ComicNeue-Regular.otf ComicNeue-Bold.otf
    wqy-microhei.ttc)
  file(GLOB_RECURSE found /usr/share/fonts/${font})
  if(NOT found)
    message(FATAL_ERROR "The font ${font} is not installed; ./play --build-only installs it.")
  endif()
  list(GET found 0 found)
  configure_file(${found} ${ASSETS}/fonts/${font} COPYONLY)
endforeach()

file(GLOB sounds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sound/*.ogg)
file(MAKE_DIRECTORY ${ASSETS}/sound)
foreach(sound ${sounds})
  configure_file(${sound} ${ASSETS}/sound/ COPYONLY)
endforeach()

# The baker knows best what has changed, and is quick when nothing has.
add_custom_target(art ALL COMMAND bake USES_TERMINAL)
