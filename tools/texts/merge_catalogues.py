#!/usr/bin/env python3
"""Three-way merge of gettext catalogues, entry by entry (by context), for a branch whose texts were
still C++ when the catalogues went on changing:

    merge_catalogues.py BASE.po OURS.po THEIRS.po OUT.po [ENGLISH.po]

BASE: the texts at the branch's fork point, OURS: the catalogue of this tree, THEIRS: the branch's
texts (all exported by tools/export-texts.sh with this tree's table of texts). An entry the branch
did not change keeps OURS; one only the branch changed takes THEIRS; one both changed alike takes
that; one both changed differently is merged line by line (git merge-file), and where the same
lines changed keeps OURS, marked fuzzy, and is printed with the conflict marked (stderr).
OUT has THEIRS's entries in THEIRS's order, with its comments (the boxes of this tree's table), and
the entries only OURS has (texts of this tree the branch's files lack) after their neighbours, but
not those BASE has as OURS has them: the branch removed them (a list's element it no longer has).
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


def merge_lines(base, ours, theirs):
    """A text both sides changed, merged line by line as git merges files: (text, clean)."""
    import os
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, text in (("ours", ours), ("base", base), ("theirs", theirs)):
            paths.append(os.path.join(folder, name))
            with open(paths[-1], "w", encoding="utf-8") as f:
                f.write(text + "\n")  # every line ended, the last one too
        done = subprocess.run(["git", "merge-file", "-p", "-L", "here", "-L", "base", "-L", "branch", *paths],
                              capture_output=True)
        merged = done.stdout.decode("utf-8")
        return merged[:-1] if merged.endswith("\n") else merged, done.returncode == 0


def placeholders(text, box):
    """The placeholders a text must keep, as the programs' check finds them (text/po_catalogue.cpp),
    for the box its comment describes."""
    screen = box.startswith("box:") or box.startswith("page:")
    blanks = box.startswith("sheet:") or "each {name}" in box
    names = box.startswith(("file:", "desktop entry:", "metainfo:", "manual page:", "browser page:"))
    found, k = [], 0
    while k < len(text):
        c = text[k]
        if c == "%" and k + 1 < len(text) and "1" <= text[k + 1] <= "9":
            found.append(text[k:k + 2])
            k += 1
        elif c == "%" and k + 1 < len(text) and text[k + 1] == "%":
            k += 1
        elif c == "@" and names:
            end = text.find("@", k + 1)
            if end < 0:
                break
            name = text[k:end + 1]
            if len(name) > 2 and all("A" <= n <= "Z" or n == "_" for n in name[1:-1]):
                found.append(name)
                k = end
        elif c == "{" and blanks:
            end = text.find("}", k)
            if end < 0:
                break
            found.append(text[k:end + 1])
            k = end
        elif screen and (c == "#" or (c == "." and k + 1 < len(text) and text[k + 1] == "#")):
            end = k
            while end < len(text) and text[end] in "#.":
                end += 1
            found.append(text[k:end])
            k = end - 1
        k += 1
    return found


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
    ours, ours_order = entries(ours_path)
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
            merged, clean = merge_lines(b or "", o, t)
            chosen[context] = (merged if clean else o, not clean)
            if not clean:
                conflicts.append((context, merged))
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
        # The comment's list of placeholders follows the text as merged.
        comments = [line for line in head if line.startswith("#. ") and not line.startswith("#. keep:")]
        if comments and not comments[0].startswith(("#. manual page", "#. desktop entry", "#. metainfo",
                                                     "#. browser page")):
            keep = placeholders(msgid, comments[0][3:])
            head = [line for line in head if not line.startswith("#. keep:")]
            if keep:
                head.insert(head.index(comments[0]) + 1, "#. keep: " + " ".join(keep))
        if conflict and "#, fuzzy" not in head:
            head.insert(next(k for k, l in enumerate(head) if l.startswith("msgctxt")), "#, fuzzy")
        written.append("\n".join(head + [f"msgid {po_string(msgid)}", f"msgstr {po_string(msgstr)}"]))
    # An entry only this tree has (a text of its table the branch's edition files do not have yet)
    # stays, after the entry it follows here.
    with open(ours_path, encoding="utf-8") as f:
        ours_blocks = dict(zip(ours_order, f.read().strip("\n").split("\n\n")[1:]))
    contexts = list(order)
    for k, context in enumerate(ours_order):
        if context in theirs:
            continue
        if context in base and base[context][1] == ours[context][1]:
            continue  # unchanged here, and gone on the branch (a list's element it no longer has)
        at = contexts.index(ours_order[k - 1]) + 1 if k > 0 and ours_order[k - 1] in contexts else len(contexts)
        contexts.insert(at, context)
        written.insert(at + 1, ours_blocks[context])
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n\n".join(written) + "\n")
    subprocess.run(["msgcat", "-o", out_path, out_path], check=True)
    for context, merged in conflicts:
        print(f"{out_path}: {context}: changed here and on the branch in the same lines; this tree's text "
              f"kept, marked fuzzy. The lines merged, with the conflict marked:\n{merged}\n", file=sys.stderr)
    return 1 if conflicts else 0


if __name__ == "__main__":
    sys.exit(main())
