# Every source of the program, by library, for the native build (CMakeLists.txt) and the browser
# build (web/CMakeLists.txt). A new source file is named here.
set(ORVELT_SRC "${CMAKE_CURRENT_LIST_DIR}/../src")
cmake_path(NORMAL_PATH ORVELT_SRC)

# The edition-free core: the platform (pure C++, no outside library), the shell, the items and the
# text pages. It knows no backend.
set(ORVELT_CORE_SOURCES
  ${ORVELT_SRC}/platform/changed_region.cpp
  ${ORVELT_SRC}/platform/clock.cpp
  ${ORVELT_SRC}/platform/font_glyphs.cpp
  ${ORVELT_SRC}/platform/input_journal.cpp
  ${ORVELT_SRC}/platform/keyboard.cpp
  ${ORVELT_SRC}/platform/live_trace.cpp
  ${ORVELT_SRC}/platform/music.cpp
  ${ORVELT_SRC}/platform/number_entry.cpp
  ${ORVELT_SRC}/platform/picture_format.cpp
  ${ORVELT_SRC}/platform/platform.cpp
  ${ORVELT_SRC}/platform/screen.cpp
  ${ORVELT_SRC}/platform/drawing_record.cpp
  ${ORVELT_SRC}/platform/utf8.cpp
  ${ORVELT_SRC}/shell/moving_frame.cpp
  ${ORVELT_SRC}/shell/dialogs.cpp
  ${ORVELT_SRC}/shell/echo_layer.cpp
  ${ORVELT_SRC}/shell/main_loop.cpp
  ${ORVELT_SRC}/shell/program.cpp
  ${ORVELT_SRC}/shell/screen_values.cpp
  ${ORVELT_SRC}/shell/services.cpp
  ${ORVELT_SRC}/shell/steering.cpp
  ${ORVELT_SRC}/shell/lesson_plan.cpp
  ${ORVELT_SRC}/text/command_line_texts.cpp
  ${ORVELT_SRC}/text/text_pages.cpp
  ${ORVELT_SRC}/demos/spacetime/canonised_axes_demo.cpp
  ${ORVELT_SRC}/demos/spacetime/fabric_demos.cpp
  ${ORVELT_SRC}/demos/spacetime/gauging_demo.cpp
  ${ORVELT_SRC}/demos/spacetime/world_lines_demo.cpp
  ${ORVELT_SRC}/demos/spacetime/world_line_echoes.cpp
  ${ORVELT_SRC}/demos/spacetime/unit_event_echoes.cpp
  ${ORVELT_SRC}/demos/lightclocks/clock_diagram.cpp
  ${ORVELT_SRC}/demos/lightclocks/clocks_seen_from_other_frame.cpp
  ${ORVELT_SRC}/demos/lightclocks/moving_axis_labels.cpp
  ${ORVELT_SRC}/demos/lightclocks/simultaneity_diagrams.cpp
  ${ORVELT_SRC}/demos/lightclocks/symmetric_clocks.cpp
  ${ORVELT_SRC}/demos/dilatation/clock_pair_screen.cpp
  ${ORVELT_SRC}/demos/dilatation/length_contraction_demo.cpp
  ${ORVELT_SRC}/demos/dilatation/time_dilation_demo.cpp
  ${ORVELT_SRC}/demos/watching/measure_watch_demo.cpp
  ${ORVELT_SRC}/demos/watching/passing_animation.cpp
  ${ORVELT_SRC}/demos/watching/watch_spaces_diagram.cpp
  ${ORVELT_SRC}/demos/twins/twin_home_view.cpp
  ${ORVELT_SRC}/demos/twins/twin_journey.cpp
  ${ORVELT_SRC}/demos/twins/twin_flashes.cpp
  ${ORVELT_SRC}/demos/twins/twin_paradox.cpp
  ${ORVELT_SRC}/demos/twins/twin_traveller_view.cpp)

# The editions, by their codes, one a line. Edition xx is the program orveltxx, built from its own
# texts: src/text/*_xx.cpp, packaging/orveltxx.desktop.in, packaging/orveltxx.metainfo.xml.in,
# packaging/man/orveltxx.1.in and web/page_texts_xx.cmake. A new edition is those files and its
# line here.
set(ORVELT_EDITIONS
  en
  de
  nl)

# The texts of one edition, into the variable named by `out`.
function(orvelt_edition_sources out edition)
  set(${out}
    ${ORVELT_SRC}/text/catalogue_${edition}.cpp
    ${ORVELT_SRC}/text/shell_texts_${edition}.cpp
    ${ORVELT_SRC}/text/command_line_texts_${edition}.cpp
    ${ORVELT_SRC}/text/page_texts_${edition}.cpp
    ${ORVELT_SRC}/text/spacetime_texts_${edition}.cpp
    ${ORVELT_SRC}/text/lightclock_texts_${edition}.cpp
    ${ORVELT_SRC}/text/dilatation_texts_${edition}.cpp
    ${ORVELT_SRC}/text/watching_texts_${edition}.cpp
    ${ORVELT_SRC}/text/twin_texts_${edition}.cpp
    PARENT_SCOPE)
endfunction()

# The words of an edition's printed worksheet: only the native programs print one, so the browser
# edition leaves them out of its download.
function(orvelt_edition_sheet_sources out edition)
  set(${out} ${ORVELT_SRC}/text/worksheet_texts_${edition}.cpp PARENT_SCOPE)
endfunction()

# The backends, each beside the platform only; the headless runner with the outputs it feeds
# (platform/output: the dump files and the worksheet).
set(ORVELT_HEADLESS_SOURCES
  ${ORVELT_SRC}/platform/headless/headless_backend.cpp
  ${ORVELT_SRC}/platform/headless/key_script.cpp
  ${ORVELT_SRC}/platform/headless/stop_request.cpp
  ${ORVELT_SRC}/platform/output/background_writer.cpp
  ${ORVELT_SRC}/platform/output/dump_folder.cpp
  ${ORVELT_SRC}/platform/output/dump_sink.cpp
  ${ORVELT_SRC}/platform/output/gif_recorder.cpp
  ${ORVELT_SRC}/platform/output/png_writer.cpp
  ${ORVELT_SRC}/platform/output/sheet_writer_thread.cpp
  ${ORVELT_SRC}/platform/output/worksheet_file.cpp
  ${ORVELT_SRC}/platform/output/worksheet_fill.cpp
  ${ORVELT_SRC}/platform/output/worksheet_layout.cpp
  ${ORVELT_SRC}/platform/output/worksheet_inks.cpp
  ${ORVELT_SRC}/platform/output/worksheet_pdf.cpp
  ${ORVELT_SRC}/platform/output/worksheet_record.cpp)
set(ORVELT_SDL_SOURCES
  ${ORVELT_SRC}/platform/sdl/renderer_picture.cpp
  ${ORVELT_SRC}/platform/sdl/sdl_backend.cpp
  ${ORVELT_SRC}/platform/sdl/surface_picture.cpp
  ${ORVELT_SRC}/platform/sdl/window_icon.cpp
  ${ORVELT_SRC}/platform/sdl/window_picture.cpp)
set(ORVELT_WEB_SOURCES
  ${ORVELT_SRC}/platform/web/web_backend.cpp)

# The programs' entries: the native command line, and the browser page's main.
set(ORVELT_NATIVE_APP_SOURCES
  ${ORVELT_SRC}/app/main.cpp
  ${ORVELT_SRC}/app/options.cpp
  ${ORVELT_SRC}/app/overlapping_paths.cpp)
set(ORVELT_WEB_APP_SOURCES
  ${ORVELT_SRC}/app/web_main.cpp)
