#!/usr/bin/env python3
"""Moves an edition's file texts (desktop entry, metainfo, manual page, browser page) from its own
files into entries of a PO fragment, by matching each file against the shared template of its kind
(packaging/orvelt.desktop.in, packaging/orvelt.metainfo.xml.in, packaging/man/orvelt.1.in and the
PAGE_* variables of web/page_texts_<code>.cmake). The fragment is then merged into po/<code>.po
with msgcat, by tools/export-texts.sh --files.

    export_file_texts.py ROOT CODE OUT.po [--template]
"""
import re
import sys

root, code, out = sys.argv[1], sys.argv[2], sys.argv[3]
as_template = "--template" in sys.argv
MAN_SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEY_SCRIPTS", "FILES", "EXIT_STATUS",
                "EXAMPLES", "SEE_ALSO"]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def match(template, text, what, program):
    """The values of the template's @VARS@ (those not of CMake's own) in text."""
    names = []

    def group(m):
        names.append(m.group(1))
        return "(.*?)"

    pattern = ""
    for piece in re.split(r"(@[A-Z_]+@)", template):
        m = re.fullmatch(r"@([A-Z_]+)@", piece)
        if m and (m.group(1).startswith(("DESKTOP_", "METAINFO_", "MAN_")) or m.group(1) in ("PROGRAM", "LANGUAGE")):
            pattern += group(m)
        else:
            pattern += re.escape(piece)
    found = re.fullmatch(pattern, text, re.S)
    if not found:
        sys.exit(f"export_file_texts: {what} does not follow its template")
    values = {}
    for name, value in zip(names, found.groups()):
        if name not in ("PROGRAM", "LANGUAGE"):
            values[name] = value.replace(program, "@PROGRAM@")
    return values


def extract(code):
    """The file texts of edition `code`: (context, text, comment) in order."""
    program = "orvelt" + code
    entries = []
    desktop = match(read(f"{root}/packaging/orvelt.desktop.in"), read(f"{root}/packaging/{program}.desktop.in"),
                    "the desktop entry", program)
    for name, what in [("NAME", "the menu entry's name"), ("GENERIC_NAME", "what kind of program"),
                       ("COMMENT", "the menu entry's tooltip"), ("KEYWORDS", "search words, each ended by ;")]:
        entries.append((f"desktop entry|{name.lower()}", desktop[f"DESKTOP_{name}"], f"desktop entry: {what}; one line"))
    meta = match(read(f"{root}/packaging/orvelt.metainfo.xml.in"), read(f"{root}/packaging/{program}.metainfo.xml.in"),
                 "the metainfo", program)
    for name, what in [("NAME", "the software centre's name"), ("SUMMARY", "one line"),
                       ("DESCRIPTION", "AppStream XML: <p>, <ul> and <li> only")]:
        entries.append((f"metainfo|{name.lower()}", meta[f"METAINFO_{name}"], f"metainfo: {what}"))
    man = read(f"{root}/packaging/man/{program}.1.in")
    man = "\n".join(line for line in man.split("\n") if not line.startswith('.\\"'))
    parts = re.split(r"^\.SH (.*)$", man, flags=re.M)
    if len(parts) != 2 * len(MAN_SECTIONS) + 1:
        sys.exit("export_file_texts: the manual page has not its sections")
    for k, section in enumerate(MAN_SECTIONS):
        heading, body = parts[1 + 2 * k], parts[2 + 2 * k].strip("\n")
        key = section.lower().replace("_", " ")
        entries.append((f"man page|{key}|heading", heading.replace(program, "@PROGRAM@"), "manual page: a section's heading"))
        entries.append((f"man page|{key}", body.replace(program, "@PROGRAM@"),
                        "manual page: groff; @PROGRAM@ is the program's name"))
    page = read(f"{root}/web/page_texts_{code}.cmake")
    for name, value in re.findall(r'^set\(PAGE_([A-Z_]+) "((?:[^"\\]|\\.)*)"\)$', page, re.M):
        value = re.sub(r"\\(.)", r"\1", value)
        entries.append((f"browser page|{name.lower()}", value, "browser page: one line"))
    return entries


def po_string(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = text.split("\n")
    if len(lines) == 1:
        return f'"{lines[0]}"'
    return '""\n' + "\n".join(f'"{line}\\n"' for line in lines[:-1]) + (f'\n"{lines[-1]}"' if lines[-1] else "")


def english_entries():
    """The English file texts: from the English files while they are there, else from po/en.po, read
    with gettext's msgexec."""
    import os
    import subprocess
    if os.path.exists(f"{root}/packaging/orvelten.desktop.in"):
        return {context: text for context, text, _ in extract("en")}
    out = subprocess.run(["msgexec", "-i", f"{root}/po/en.po", "sh", "-c",
                          'printf "%s\\0" "${MSGEXEC_MSGCTXT-}"; cat; printf "\\0"'],
                         check=True, capture_output=True).stdout.decode("utf-8").split("\0")
    return dict(zip(out[0::2], out[1::2]))


english = english_entries()
with open(out, "w", encoding="utf-8") as f:
    f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
    for context, text, comment in extract(code):
        f.write(f"#. {comment}\nmsgctxt {po_string(context)}\n")
        f.write(f"msgid {po_string(english[context])}\nmsgstr {po_string('' if as_template else text)}\n\n")
