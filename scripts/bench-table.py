#!/usr/bin/env python3
"""The benchmark table of docs/developing.md, made from the benchmarks' output (scripts/bench-all.sh).

Each benchmark prints its figures as lines "figure: KEY MEDIAN MIN MAX UNIT", and its machine
load as "== machine load: ...". This writes the table, with the goals below, between the
two table markers of that file. Usage: bench-table.py OUTPUT MARKDOWN-FILE
"""
import re
import sys

BEGIN = '<!-- benchmark table: made by scripts/bench-table.py; do not edit -->'
END = '<!-- end of benchmark table -->'

# Each row: what is compared, its goal, and the keys of its figures, shown side by side.
ROWS = [
    ('`FloatToStr` / `std::to_chars` (general, 15 digits, the same doubles)', '≤ 1.0×',
     ['float-to-str']),
    ('`StrToFloat` (stored to a double) / `std::from_chars`', '≤ 1.0×', ['str-to-float']),
    ('factorise + solve, order 50 / LAPACK `dgetrf` + `dgetrs`', '≤ 2.0×',
     ['factor-solve-lapack']),
    ('a whole run / the sum of its parts', '—', ['whole-run-parts']),
    ('software extended type / x87: a whole run; factorise + solve', '≤ 1.5×; ≤ 5×',
     ['soft-whole-run', 'soft-factor-solve']),
    ("the same with the processor's fused multiply-add (`-mfma`, as on ARM64)", '—; ≤ 2.0×',
     ['soft-fma-whole-run', 'soft-fma-factor-solve']),
    ('`lu-console`, whole process, order 50 / a plain C peer (`strtod`, `dgesv`, `printf`): '
     'instructions; processor time', '≤ 0.25×; ≤ 0.5×',
     ['console-peer-order50-instructions', 'console-peer-order50']),
    ('the same at order 1', '—; ≤ 1.0×', ['console-peer-order1-instructions', 'console-peer-order1']),
    ('`lu-console` / the same peer linked statically: order 50; order 1 (processor time)',
     '≤ 0.6×; ≤ 1.0×', ['console-peer-static-order50', 'console-peer-static-order1']),
    ('a run through the window / one `setPlainText` of its report', '—', ['qt-window-floor']),
    ('start-up to idle / an empty Qt window: offscreen; X server', '—',
     ['qt-startup-offscreen', 'qt-startup-x11']),
    ('a run whose answers are pasted as one block / the same answers given at once (window)',
     '≤ 1.5×', ['qt-block-paste']),
    ('`Lu.exe` under wine: a run / one `WM_SETTEXT` of its report', '—', ['win32-window-floor']),
    ('`Lu.exe` under wine: answers pasted as one block / given at once', '≤ 1.5×',
     ['win32-block-paste']),
    ('the page in chromium: a run / putting its report in place', '—', ['page-run-floor']),
    ('the page: answers pasted as one block / given at once', '≤ 1.5×', ['page-block-paste']),
    ("the page: one run's lines appended to a 4 MB report / to an empty one", '≤ 1.5×',
     ['page-append-4mb']),
    ('the page: load, navigation to ready; the bytes of a first visit', '—',
     ['page-load', 'page-first-visit-bytes']),
    ('the page: first visit with its service worker / without', '—', ['page-first-visit-sw']),
    ("the WebAssembly core, the page's flags / the native software type: steady state; "
     'first run', '≤ 1.5×; —', ['wasm-steady', 'wasm-first-run']),
    ("the same, the page's core for browsers without WebAssembly's vector instructions", '—; —',
     ['wasm-steady-no-vectors', 'wasm-first-run-no-vectors']),
]

FIGURE = re.compile(r'^figure: (\S+) (\S+) (\S+) (\S+) (\S+)$')
LOAD = re.compile(r'^== machine load: .*load average: (.*)$')


def read_output(path):
    figures, loads = {}, []
    with open(path, encoding='utf-8') as output:
        for line in output:
            line = line.rstrip('\n')
            if match := FIGURE.match(line):
                key, median, low, high, unit = match.groups()
                figures[key] = (float(median), float(low), float(high), unit)
            elif match := LOAD.match(line):
                loads.append(match.group(1))
    return figures, loads


def number(value, unit):
    if unit == 'B':
        return f'{value:,.0f}'
    return f'{value:.1f}' if unit == 'ms' else f'{value:.2f}'


def shown(figure):
    median, low, high, unit = figure
    suffix = {'x': '×', 'ms': ' ms', 'B': ' bytes'}[unit]
    if low == high:
        return number(median, unit) + suffix
    return f'{number(median, unit)}{suffix} ({number(low, unit)}–{number(high, unit)})'


def table(figures, loads):
    missing = [key for _, _, keys in ROWS for key in keys if key not in figures]
    if missing:
        sys.exit('no figure for: ' + ', '.join(missing))
    lines = [BEGIN,
             'Measured: median (min–max); machine load (1, 5, 15 minutes) at the start of each part: '
             + '; '.join(loads) + '.',
             '',
             '| Comparison | Goal | Measured |',
             '|---|---|---|']
    for what, goal, keys in ROWS:
        lines.append(f'| {what} | {goal} | {"; ".join(shown(figures[key]) for key in keys)} |')
    lines.append(END)
    return '\n'.join(lines)


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: bench-table.py OUTPUT MARKDOWN-FILE')
    output, readme = sys.argv[1:]
    figures, loads = read_output(output)
    with open(readme, encoding='utf-8') as file:
        text = file.read()
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        sys.exit(f'{readme} has no benchmark table markers')
    text = text[:start] + table(figures, loads) + text[end + len(END):]
    with open(readme, 'w', encoding='utf-8') as file:
        file.write(text)


if __name__ == '__main__':
    main()
