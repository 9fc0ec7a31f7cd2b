# The program's icon and its settings files' icon in the hicolor theme: each drawn once as an SVG,
# installed as it is and rendered at the usual sizes when the program is built.
set(icon_root ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)

# The icon `name` of the theme's `context` (apps, mimetypes), drawn in icons/<drawing>.svg.
function(velmor_icon context name drawing)
  set(svg ${CMAKE_CURRENT_SOURCE_DIR}/icons/${drawing}.svg)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${context} RENAME ${name}.svg)
  set(rendered)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${icon_root}/${size}x${size}/${context}/${name}.png)
    velmor_render_svg(${svg} ${png} ${size} ${size})
    list(APPEND rendered ${png})
  endforeach()
  add_custom_target(velmor_icon_${drawing} ALL DEPENDS ${rendered})
endfunction()

velmor_icon(apps ${VELMOR_APP_ID} velmor)
velmor_icon(mimetypes application-x-velmor application-x-velmor)
install(DIRECTORY ${icon_root} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
