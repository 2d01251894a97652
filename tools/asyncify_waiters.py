#!/usr/bin/env python3
"""Names the functions of the browser edition that can be on the stack while the page waits.

Asyncify prepares only these to be put aside and taken up again (web/asyncify-only.txt): every
other function runs as compiled, and the download shrinks. Reads the text form of each edition's
program (wasm-dis of a build with function names) and walks the call graph up from the page's
sleep: direct calls; calls through the exception trampolines (invoke_*), to their table entry when
it is a constant, else to every table entry of the same signature; and indirect calls (virtual
backend calls, the menu's table), to every table entry of the same signature. The standard
library's own indirect calls (the new handler, the exception runtime, string and container code,
a shared pointer's release of what it owns)
never reach the program's waits and are left out, or every allocation would be prepared.

    asyncify_waiters.py PROGRAM.wat... > web/asyncify-only.txt
"""
import collections
import fnmatch
import re
import sys

WAITS = ('orvelt_page_sleep', 'emscripten_sleep')
LIBRARY = ['operator\\20new*', '__cxa_*', '__cxxabiv1*', '__dynamic_cast', 'std::terminate*', 'strtod',
           '__shgetc', 'std::__2::basic_string*', 'std::__2::vector*', 'std::__2::__split_buffer*',
           'std::__2::to_string*', 'std::__2::allocator*', 'void\\20std::__2::*', 'std::__2::_MetaBase*',
           'std::__2::enable_if*', 'std::__2::unique_ptr*', 'std::__2::shared_ptr*', 'std::__2::optional*',
           'std::__2::__libcpp_refstring*', 'std::*_error*', 'byn$mgfn-shared$std::*', '__wasm_call_ctors',
           'dynCall_*', 'std::__2::make_shared*', 'std::__2::__throw*',
           'std::__2::__shared_weak_count*']
LETTERS = {'i': 'i32', 'j': 'i64', 'f': 'f32', 'd': 'f64'}
NAME = r'\$([^\s()]+)'


def library(name):
    return any(fnmatch.fnmatchcase(name, p) for p in LIBRARY)


def signature(header):
    params, results = [], []
    for kind, body in re.findall(r'\((param|result) ([^)]*)\)', header):
        (params if kind == 'param' else results).extend(t for t in body.split() if not t.startswith('$'))
    return tuple(params), tuple(results)


def trampoline_signature(name):
    letters = name[len('invoke_'):]
    results = () if letters[0] == 'v' else (LETTERS[letters[0]],)
    return tuple(LETTERS[c] for c in letters[1:]), results  # the table index comes before them


def callers_of_waits(lines):
    types, sig, bodies, table = {}, {}, {}, []
    current = None
    for line in lines:
        if m := re.match(r' \(type \$(\S+) \(func(.*)\)\)$', line):
            types[m.group(1)] = signature(m.group(2))
        elif m := re.match(r' \(import "[^"]*" "[^"]*" \(func ' + NAME + '(.*)$', line):
            sig[m.group(1)] = signature(m.group(2))
        elif m := re.match(r' \(func ' + NAME + '(.*)$', line):
            current = m.group(1)
            sig[current] = signature(m.group(2))
            bodies[current] = []
        elif line.startswith(' (elem'):
            table = re.findall(NAME, line.split(')', 1)[1])
            current = None
        elif current is not None:
            bodies[current].append(line)
    entry = {i + 1: f for i, f in enumerate(table)}
    by_signature = collections.defaultdict(set)
    for f in table:
        by_signature[sig[f]].add(f)
    callers = collections.defaultdict(set)
    for f, body in bodies.items():
        for i, line in enumerate(body):
            if m := re.search(r'\(call ' + NAME, line):
                target = m.group(1)
                callers[target].add(f)
                if target.startswith('invoke_'):
                    index = re.match(r'\(i32\.const (\d+)\)', body[i + 1].strip())
                    if index and int(index.group(1)) in entry:
                        callers[entry[int(index.group(1))]].add(f)
                    elif not library(f):
                        for t in by_signature[trampoline_signature(target)]:
                            callers[t].add(f)
            elif (m := re.search(r'\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)', line)) and not library(f):
                for t in by_signature[types[m.group(1)]]:
                    callers[t].add(f)
    reached = {w for w in WAITS if w in sig}
    work = list(reached)
    while work:
        for f in callers[work.pop()]:
            if f not in reached:
                reached.add(f)
                work.append(f)
    # Asyncify takes the waits themselves, imports, from its list of imports.
    return {f for f in reached if f in bodies}


def readable(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


names = set()
for path in sys.argv[1:]:
    with open(path) as text:
        names |= callers_of_waits(text.read().split('\n'))
print('\n'.join(sorted(readable(n) for n in names)))
