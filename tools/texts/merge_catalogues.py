#!/usr/bin/env python3
"""Three-way merge of gettext catalogues, entry by entry (by context), for a branch whose texts were
still C++ when the catalogues went on changing:

    merge_catalogues.py BASE.po OURS.po THEIRS.po OUT.po [ENGLISH.po]

BASE: the texts at the branch's fork point, OURS: the catalogue of this tree, THEIRS: the branch's
texts (all exported by tools/export-texts.sh with this tree's table of texts). An entry the branch
did not change keeps OURS; one only the branch changed takes THEIRS; one both changed alike takes
that; one both changed differently keeps OURS, marked fuzzy, and is printed as a conflict (stderr).
OUT has THEIRS's entries in THEIRS's order, with its comments (the boxes of this tree's table).
With ENGLISH.po (the merged English catalogue) every msgid is the English text of its context;
with --self in its place (the English catalogue itself) every msgid is the merged msgstr.
Reads with gettext's msgexec; writes through msgcat, which wraps the lines as the export does.
"""
import subprocess
import sys


def entries(path):
    """The catalogue's entries: context -> (msgid, msgstr), and the contexts in order."""
    out = subprocess.run(["msgexec", "-i", path, "sh", "-c",
                          'printf "%s\\0%s\\0" "${MSGEXEC_MSGCTXT-}" "$MSGEXEC_MSGID"; cat; printf "\\0"'],
                         check=True, capture_output=True).stdout.decode("utf-8").split("\0")
    found, order = {}, []
    for k in range(0, len(out) - 2, 3):
        context, msgid, msgstr = out[k], out[k + 1], out[k + 2]
        if msgid == "" and context == "":
            continue  # the header
        found[context] = (msgid, msgstr)
        order.append(context)
    return found, order


def po_string(text):
    text = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = text.split("\n")
    if len(lines) == 1:
        return f'"{lines[0]}"'
    return '""\n' + "\n".join(f'"{line}\\n"' for line in lines[:-1]) + (f'\n"{lines[-1]}"' if lines[-1] else "")


def main():
    base_path, ours_path, theirs_path, out_path = sys.argv[1:5]
    self_english = len(sys.argv) > 5 and sys.argv[5] == "--self"
    english = entries(sys.argv[5])[0] if len(sys.argv) > 5 and not self_english else None
    base, _ = entries(base_path)
    ours, _ = entries(ours_path)
    theirs, order = entries(theirs_path)
    chosen, conflicts = {}, []
    for context in order:
        t = theirs[context][1]
        o = ours.get(context, (None, None))[1]
        b = base.get(context, (None, None))[1]
        if o is None or o == t or t == b:
            chosen[context] = (t if o is None else o, False)
        elif o == b:
            chosen[context] = (t, False)
        else:
            chosen[context] = (o, True)
            conflicts.append(context)
    # THEIRS's blocks (a blank line between entries, the header first), their msgid and msgstr replaced.
    with open(theirs_path, encoding="utf-8") as f:
        blocks = f.read().strip("\n").split("\n\n")
    written = [blocks[0]]
    for context, block in zip(order, blocks[1:]):
        lines = block.split("\n")
        head = [line for line in lines[:next(k for k, l in enumerate(lines) if l.startswith("msgid"))]]
        msgstr, conflict = chosen[context]
        msgid = english[context][1] if english and context in english else theirs[context][0]
        if self_english:
            msgid = msgstr
        if conflict and "#, fuzzy" not in head:
            head.insert(next(k for k, l in enumerate(head) if l.startswith("msgctxt")), "#, fuzzy")
        written.append("\n".join(head + [f"msgid {po_string(msgid)}", f"msgstr {po_string(msgstr)}"]))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n\n".join(written) + "\n")
    subprocess.run(["msgcat", "-o", out_path, out_path], check=True)
    for context in conflicts:
        print(f"{out_path}: {context}: changed here and on the branch; this tree's text kept, marked fuzzy:\n"
              f"  here:   {ours[context][1]!r}\n  branch: {theirs[context][1]!r}", file=sys.stderr)
    return 1 if conflicts else 0


if __name__ == "__main__":
    sys.exit(main())
