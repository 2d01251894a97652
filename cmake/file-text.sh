#!/bin/sh
# One entry of a catalogue as a CMake variable, for the files the build writes from it (desktop entry,
# metainfo, manual page, browser page). Run by gettext's msgexec for each entry, which hands over
# the translation on standard input and the context in MSGEXEC_MSGCTXT:
#   msgexec -i po/xx.po sh cmake/file-text.sh
# "desktop entry|generic_name" becomes DESKTOP_GENERIC_NAME, "man page|exit status|heading"
# MAN_EXIT_STATUS_HEADING, "browser page|hint" PAGE_HINT; every other entry is passed over.
case "${MSGEXEC_MSGCTXT-}" in
  "desktop entry|"*) prefix=DESKTOP ;;
  "metainfo|"*) prefix=METAINFO ;;
  "man page|"*) prefix=MAN ;;
  "browser page|"*) prefix=PAGE ;;
  *) cat >/dev/null; exit 0 ;;
esac
name=$(printf '%s' "${MSGEXEC_MSGCTXT#*|}" | tr 'a-z| ' 'A-Z__')
printf 'set(%s_%s "' "$prefix" "$name"
sed 's/[\\"$]/\\&/g'
printf '")\nlist(APPEND ORVELT_FILE_TEXT_NAMES %s_%s)\n' "$prefix" "$name"
