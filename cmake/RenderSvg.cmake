# Pictures are drawn once as SVGs and rendered into PNGs when the program is built: the programs
# need no SVG support at run time, and each size is drawn sharp rather than scaled from another.
find_program(RSVG_CONVERT rsvg-convert)

# Renders `svg` into `png`, `width` by `height` pixels.
function(velmor_render_svg svg png width height)
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the program's pictures")
  endif()
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${RSVG_CONVERT} -w ${width} -h ${height} -o ${png} ${svg}
                     DEPENDS ${svg} VERBATIM)
endfunction()

# Renders `svg` as `folder`/`name`.png at `width` by `height` pixels and as `name`@2x.png at twice
# that, which Qt takes by itself on a screen of device pixel ratio above 1; appends both to `list`.
function(velmor_render_svg_1x_2x list svg folder name width height)
  math(EXPR width2 "${width} * 2")
  math(EXPR height2 "${height} * 2")
  velmor_render_svg(${svg} ${folder}/${name}.png ${width} ${height})
  velmor_render_svg(${svg} ${folder}/${name}@2x.png ${width2} ${height2})
  set(${list} ${${list}} ${folder}/${name}.png ${folder}/${name}@2x.png PARENT_SCOPE)
endfunction()
