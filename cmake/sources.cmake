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
  ${ORVELT_SRC}/platform/loop_restarts.cpp
  ${ORVELT_SRC}/platform/music.cpp
  ${ORVELT_SRC}/platform/number_entry.cpp
  ${ORVELT_SRC}/platform/packed_screen.cpp
  ${ORVELT_SRC}/platform/picture_format.cpp
  ${ORVELT_SRC}/platform/platform.cpp
  ${ORVELT_SRC}/platform/run_steering.cpp
  ${ORVELT_SRC}/platform/screen.cpp
  ${ORVELT_SRC}/platform/drawing_record.cpp
  ${ORVELT_SRC}/platform/utf8.cpp
  ${ORVELT_SRC}/platform/wait_pictures.cpp
  ${ORVELT_SRC}/shell/moving_frame.cpp
  ${ORVELT_SRC}/shell/dialogs.cpp
  ${ORVELT_SRC}/shell/echo_layer.cpp
  ${ORVELT_SRC}/shell/main_loop.cpp
  ${ORVELT_SRC}/shell/program.cpp
  ${ORVELT_SRC}/shell/screen_values.cpp
  ${ORVELT_SRC}/shell/services.cpp
  ${ORVELT_SRC}/shell/steering.cpp
  ${ORVELT_SRC}/text/built_in_catalogue.cpp
  ${ORVELT_SRC}/shell/lesson_plan.cpp
  ${ORVELT_SRC}/text/command_line_texts.cpp
  ${ORVELT_SRC}/text/text_fields.cpp
  ${ORVELT_SRC}/text/text_pages.cpp
  ${ORVELT_SRC}/text/text_sequence.cpp
  ${ORVELT_SRC}/text/text_source.cpp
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

# The editions, by their codes, one a line. Edition xx is the program orveltxx, built from its
# catalogue po/xx.po (every text of the edition: screens, essays, command line, sheet, browser page,
# manual page, desktop entry and metainfo). A new edition is that file and its line here.
set(ORVELT_EDITIONS
  en
  de
  nl)

set(ORVELT_PO "${CMAKE_CURRENT_LIST_DIR}/../po")
cmake_path(NORMAL_PATH ORVELT_PO)

# What reads, checks and writes the catalogues (libgettextpo): the native programs' --texts and
# --check-texts, and the build's generator.
set(ORVELT_CATALOGUE_SOURCES
  ${ORVELT_SRC}/text/po_catalogue.cpp)
set(ORVELT_TEXT_GENERATOR_SOURCES
  ${ORVELT_SRC}/../tools/texts/generate_texts.cpp
  ${ORVELT_SRC}/text/po_catalogue.cpp
  ${ORVELT_SRC}/text/text_fields.cpp
  ${ORVELT_SRC}/text/text_sequence.cpp
  ${ORVELT_SRC}/text/text_source.cpp
  ${ORVELT_SRC}/platform/font_glyphs.cpp
  ${ORVELT_SRC}/platform/utf8.cpp)

# The texts of one edition, into the variable named by `out`: the C++ that the generator writes
# from po/<edition>.po after checking it (the build stops on any problem). ORVELT_TEXT_GENERATOR
# names the generator (a target or a path), ORVELT_TEXT_GENERATOR_DEPENDS what the step waits for;
# NO_SHEET leaves the sheet's words out (the browser edition prints no sheet).
function(orvelt_edition_sources out edition)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "NO_SHEET" "" "")
  set(options "")
  set(suffix "")
  if(ARG_NO_SHEET)
    set(options --no-sheet)
    set(suffix _no_sheet)
  endif()
  set(cpp "${CMAKE_BINARY_DIR}/generated/texts_${edition}${suffix}.cpp")
  get_property(made GLOBAL PROPERTY "ORVELT_TEXTS_${edition}${suffix}")
  if(NOT made)
    set_property(GLOBAL PROPERTY "ORVELT_TEXTS_${edition}${suffix}" TRUE)
    add_custom_command(OUTPUT "${cpp}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/generated"
      COMMAND ${ORVELT_TEXT_GENERATOR} "${ORVELT_PO}/orvelt.pot" "${ORVELT_PO}/${edition}.po" ${edition} "${cpp}"
              ${options}
      DEPENDS "${ORVELT_PO}/orvelt.pot" "${ORVELT_PO}/${edition}.po" ${ORVELT_TEXT_GENERATOR_DEPENDS}
      COMMENT "Checking and building in the texts of po/${edition}.po"
      VERBATIM)
  endif()
  set(${out} "${cpp}" PARENT_SCOPE)
endfunction()

# The texts of an edition's files (desktop entry, metainfo, manual page, browser page) from its
# catalogue, read at configure time with gettext's msgexec (cmake/file-text.sh): sets DESKTOP_*,
# METAINFO_*, MAN_* and PAGE_* in the caller, @PROGRAM@ filled in, and PROGRAM, MAN_PROGRAM and
# LANGUAGE. A changed catalogue configures anew.
function(orvelt_file_texts edition)
  find_program(ORVELT_MSGEXEC msgexec REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(out "${CMAKE_BINARY_DIR}/generated/file_texts_${edition}.cmake")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/generated")
  execute_process(COMMAND "${ORVELT_MSGEXEC}" -i "${ORVELT_PO}/${edition}.po" sh "${ORVELT_SRC}/../cmake/file-text.sh"
                  OUTPUT_FILE "${out}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the texts of ${ORVELT_PO}/${edition}.po")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ORVELT_PO}/${edition}.po")
  set(ORVELT_FILE_TEXT_NAMES "")
  include("${out}")
  foreach(name ${ORVELT_FILE_TEXT_NAMES})
    string(REPLACE "@PROGRAM@" "orvelt${edition}" value "${${name}}")
    set(${name} "${value}" PARENT_SCOPE)
  endforeach()
  string(TOUPPER "orvelt${edition}" upper)
  set(MAN_PROGRAM "${upper}" PARENT_SCOPE)
  set(PROGRAM "orvelt${edition}" PARENT_SCOPE)
  set(LANGUAGE "${edition}" PARENT_SCOPE)
endfunction()

# The backends, each beside the platform only; the headless runner with the outputs it feeds
# (platform/output: the dump files and the worksheet).
set(ORVELT_HEADLESS_SOURCES
  ${ORVELT_SRC}/platform/headless/headless_backend.cpp
  ${ORVELT_SRC}/platform/headless/key_script.cpp
  ${ORVELT_SRC}/platform/headless/stop_request.cpp)
# The outputs a run feeds: the dump files and the worksheet.
set(ORVELT_OUTPUT_SOURCES
  ${ORVELT_SRC}/platform/output/background_writer.cpp
  ${ORVELT_SRC}/platform/output/dump_folder.cpp
  ${ORVELT_SRC}/platform/output/dump_sink.cpp
  ${ORVELT_SRC}/platform/output/gif_recorder.cpp
  ${ORVELT_SRC}/platform/output/png_writer.cpp
  ${ORVELT_SRC}/platform/output/sheet_writer_thread.cpp
  ${ORVELT_SRC}/platform/output/worksheet_file.cpp
  ${ORVELT_SRC}/platform/output/worksheet_fill.cpp
  ${ORVELT_SRC}/platform/output/worksheet_layout.cpp
  ${ORVELT_SRC}/platform/output/worksheet_listing.cpp
  ${ORVELT_SRC}/platform/output/worksheet_inks.cpp
  ${ORVELT_SRC}/platform/output/worksheet_output.cpp
  ${ORVELT_SRC}/platform/output/worksheet_pdf.cpp
  ${ORVELT_SRC}/platform/output/worksheet_record.cpp
  ${ORVELT_SRC}/platform/output/worksheet_trails.cpp)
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
