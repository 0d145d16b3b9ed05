#!/usr/bin/env python3
"""End-to-end: the built window program under Xvfb, operated only from outside.

    operate_window.py PATH/TO/Lu PATH/TO/lu-console [--screenshot FILE] [CASE...]
    operate_window.py --list

Each case runs on a desktop of its own, in a program started for it, so that a case that fails
leaves nothing behind for the next; with no CASE, every case in turn. --list names the cases, one
a line: the build makes a test of each.
"""
import argparse
import re
import subprocess
import sys
import time
import traceback
from pathlib import Path

import scenarios
from desktop import (BUTTON_CENTRES, DESIGNED_CLIENT_WIDTH, MEMO_POINT, Desktop, Program,
                     wait_for)
from scenarios import CAPTIONS, GOLDEN, ORDER, TITLE, check_equal

COEFFICIENT = CAPTIONS["a"]
ELEMENT = CAPTIONS["b"]
ANOTHER = CAPTIONS["more"]
WORKED = (GOLDEN / "worked-3x3.answers").read_text(encoding="utf-8").splitlines()
WORKED_RUN = WORKED + ["nao"]


class Hands:
    """The window's prompts, error box and report, as scenarios.replay operates them. The prompt's
    box and its text are not read from outside: the steps that read them are left out here."""

    def __init__(self, program, console, screenshot=None):
        self.program = program
        self.desktop = program.desktop
        self.console_program = console
        self.screenshot = screenshot  # taken at the first reading of the report

    def click(self, button):
        self.program.click(button)

    def prompt(self, prompt):
        return self.program.dialog(CAPTIONS[prompt])

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "2", "--", text)

    def key(self, key):
        self.desktop.xdotool("key", key)

    def set_clipboard(self, text):
        self.desktop.set_clipboard(text)

    def closed(self, window, prompt):
        self.program.wait_closed(window, CAPTIONS[prompt])

    def is_open(self, window, prompt):
        return window in self.desktop.windows(CAPTIONS[prompt])

    def prompt_shown(self, prompt):
        return bool(self.desktop.windows(CAPTIONS[prompt]))

    def prompt_text(self, prompt):
        return None

    def box(self, prompt, expected):
        return None

    def error_box(self):
        caption, text = self.program.error_box(TITLE)
        check_equal(caption, TITLE, "the error box's caption")
        return text

    def report(self):
        if self.screenshot:
            self.program.screenshot(self.screenshot)
            self.screenshot = None
        return self.program.report()

    def console(self, options, text):
        result = subprocess.run([self.console_program, *options], input=text, capture_output=True,
                                text=True)
        error = result.stderr.rstrip("\n").split("\n")[-1] if result.returncode == 1 else None
        return result.stdout, error


def report_lines(program):
    return program.report().split("\n")


def typed_text_then_limpar(program):
    program.click("Limpar")
    program.type_into_report("nota")
    program.click("Executar")
    program.answer(ORDER, "1")
    program.answer(COEFFICIENT, "0")
    lines = report_lines(program)
    check_equal(lines[:2], ["nota", "Resolucao de sistemas lineares por Fatoracao LU"],
                "the run starts on a new line after the typed text")
    program.click("Limpar")
    program.click("Executar")
    program.answer(ORDER, "1")
    program.answer(COEFFICIENT, "0")
    lines = report_lines(program)
    check_equal(lines[0], "Resolucao de sistemas lineares por Fatoracao LU",
                "after Limpar the run starts on the first line")


def spreadsheet_rows(rows):
    """Cells as a spreadsheet copies them: tabs between cells, CR LF after each row."""
    return "".join("\t".join(row) + "\r\n" for row in rows)


def middle_button_paste(program):
    """A block pasted with the middle button answers two prompts; then typing goes on."""
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, "2\n1\t0\n", middle_button=True)
    program.answer(COEFFICIENT, "0")  # a[2,1]: the prompt shows again
    program.answer(COEFFICIENT, "2")
    program.answer(ELEMENT, "3")
    program.answer(ELEMENT, "4")
    program.answer(ANOTHER, "nao")
    lines = report_lines(program)
    check_equal([l for l in lines if l.startswith("x[")], ["x[1] = 3 ", "x[2] = 2 "], "roots")


def copied_answers_pasted_back(program):
    """Copiar respostas from the report's menu, read from the clipboard, pasted into a first
    prompt: the same report again."""
    answers = WORKED[:5] + ["-5"] + WORKED_RUN[6:]
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, "\n".join(answers) + "\n")
    report = program.report()
    program.desktop.set_clipboard("")
    program.report_menu("Copiar respostas")
    copied = wait_for(program.desktop.clipboard, "the answers on the clipboard")
    check_equal(copied, "\n".join(answers) + "\n", "the copied answers")
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, None)
    check_equal(program.report(), report, "the report of the answers pasted back")
    # A last answer with spaces, typed: "4 " that ends in Matriz Singular, " x" whose message
    # quotes it. Pasted back, the same report and the same message.
    for last, caption in [("4 ", COEFFICIENT), (" x", COEFFICIENT)]:
        program.click("Limpar")
        program.click("Executar")
        typed = ["2", "1", "2", "2", last] if last == "4 " else ["2", "1", last]
        for i, answer in enumerate(typed):
            program.answer(ORDER if i == 0 else caption, answer)
        message = program.error_box(TITLE)[1] if last == " x" else None
        report = program.report()
        program.desktop.set_clipboard("")
        program.report_menu("Copiar respostas")
        copied = wait_for(program.desktop.clipboard, "the answers on the clipboard")
        program.click("Limpar")
        program.click("Executar")
        program.paste_block(ORDER, None)
        if message is not None:
            check_equal(program.error_box(TITLE)[1], message, f"the message of {copied!r}")
        check_equal(program.report(), report, f"the report of {copied!r} pasted back")


MATRICES = "Matrizes da ultima execucao"
HILBERT_3 = ["3", "1", "0.5", "0.333333333333333333", "0.5", "0.333333333333333333", "0.25",
             "0.333333333333333333", "0.25", "0.2"]


def matrices_view(program, console_program):
    """Ver matrizes… by its key after the worked example and after Hilbert 3 (refused, its last
    pivot named): what its Copiar tudo copies, read from the clipboard, is what
    lu-console --explain writes to standard error for the same answers."""
    for answers in [WORKED_RUN, HILBERT_3]:
        program.click("Limpar")
        program.click("Executar")
        program.paste_block(ORDER, "\n".join(answers) + "\n")
        program.report()  # the run has ended, and the report has the focus
        program.desktop.xdotool("key", "ctrl+m")
        window = program.dialog(MATRICES)
        program.desktop.set_clipboard("")
        program.desktop.xdotool("key", "Return")  # Copiar tudo, which has the focus
        copied = wait_for(program.desktop.clipboard, "the matrices on the clipboard")
        program.desktop.xdotool("key", "Escape")
        program.wait_closed(window, MATRICES)
        console = subprocess.run(
            [console_program, "--decimal-separator", ".", "--explain"],
            input="\n".join(answers) + "\n", capture_output=True, text=True)
        check_equal(copied, console.stderr, "the matrices view against lu-console --explain")
    if "o pivo da coluna 3 tem modulo 0.00555555555555553" not in copied:
        raise AssertionError(f"Hilbert 3's failed pivot is not named:\n{copied}")


def confirm(program, window, caption):
    """Enter in a file or print dialog, once more if the first went to the completion list that
    a typed path opens; until the dialog closes."""
    for _ in range(3):
        program.desktop.xdotool("key", "Return")
        try:
            program.wait_closed(window, caption, seconds=8)
            return
        except AssertionError:
            pass
    program.wait_closed(window, caption)


def saved_report(program):
    """Salvar relatório through the file dialog: the file's bytes are the report's; a write that
    fails says so and leaves the report."""
    program.click("Executar")
    program.paste_block(ORDER, "\n".join(WORKED_RUN) + "\n")
    report = program.report()
    home = Path(program.desktop.home)
    for keys, path in [([], None), (["ctrl+a"], home / "relatorio salvo.txt")]:
        program.click_at(MEMO_POINT)
        program.desktop.xdotool("key", "ctrl+s")
        window = program.dialog("Salvar relatório")
        if path:
            program.desktop.xdotool("key", *keys)
            program.desktop.xdotool("type", "--delay", "2", "--", str(path))
        confirm(program, window, "Salvar relatório")
        if path is None:  # the name offered, in the home folder
            path = wait_for(lambda: next(home.glob("relatorio-lu-*.txt"), None), "the saved file")
            check_equal(re.fullmatch(r"relatorio-lu-\d{8}-\d{6}\.txt", path.name) is not None,
                        True, f"the offered name {path.name}")
        wait_for(lambda: path.exists(), f"the file {path}")
        check_equal(path.read_bytes(), report.encode("utf-8"), f"the bytes of {path.name}")
    program.report_menu("Salvar relatório…")
    window = program.dialog("Salvar relatório")
    program.desktop.xdotool("key", "ctrl+a")
    program.desktop.xdotool("type", "--delay", "2", "--", "/nonexistent-lu/relatorio.txt")
    confirm(program, window, "Salvar relatório")
    caption, text = program.error_box(TITLE)
    prefix = "O relatório não foi salvo em /nonexistent-lu/relatorio.txt:\n"
    check_equal(text.startswith(prefix),
                True, f"the failed write's message {text!r}")
    check_equal(program.report(), report, "the report after the failed write")


def printed_report(program):
    """Imprimir… to a PDF file through the print dialog: its text is the report's, every page
    numbered."""
    block = spreadsheet_rows([WORKED[:1], WORKED[1:4], WORKED[4:7], WORKED[7:10], WORKED[10:13],
                              ["sim"], ["2", "-2", "3"], ["nao"]])
    program.click("Limpar")
    for _ in range(3):  # a report of several pages
        program.click("Executar")
        program.paste_block(ORDER, block)
    report = program.report()
    program.click_at(MEMO_POINT)
    program.desktop.xdotool("key", "ctrl+p")
    window = program.dialog("Imprimir relatório")
    confirm(program, window, "Imprimir relatório")  # Print, to the file the dialog offers
    home = Path(program.desktop.home)
    pdf = wait_for(lambda: next(home.glob("relatorio-lu-*.pdf"), None), "the PDF file")
    wait_for(lambda: subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True).returncode
             == 0, "a complete PDF file")
    text = subprocess.run(["pdftotext", str(pdf), "-"], capture_output=True, text=True,
                          check=True).stdout
    pages = [[l.rstrip() for l in page.split("\n") if l.strip()] for page in text.split("\f")]
    pages = [page for page in pages if page]
    check_equal(len(pages) > 1, True, "more than one page")
    check_equal([page[-1] for page in pages], [str(i + 1) for i in range(len(pages))],
                "the page numbers")
    printed = [line for page in pages for line in page[:-1]]
    check_equal(printed, [l.strip() for l in report.split("\n") if l.strip()],
                "the printed lines")


def pasted_from_the_context_menu(program):
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, "1\n5\n10\nnao\n", context_menu=True)
    check_equal(report_lines(program)[-3:], ["x[1] = 2 ", " ", ""], "the roots")


def designed_size_unchanged(program):
    check_equal(program.client_size(), (DESIGNED_CLIENT_WIDTH, 597), "the designed client size")


def last_line_visible(desktop, binary, scale):
    """On a screen smaller than the window at its scale: the window within the work area, and
    text typed after the last report line shown on the screen."""
    program = Program(desktop, binary, scale=scale)
    width, height = (int(v) for v in desktop.screen_size.split("x"))
    check_equal(program.frame_bottom() <= height - desktop.panel, True,
                f"the window within the work area ({program.frame_bottom()})")
    block = spreadsheet_rows([WORKED[:1], WORKED[1:4], WORKED[4:7], WORKED[7:10], WORKED[10:13],
                              ["nao"]])
    program.click("Executar")
    program.paste_block(ORDER, block)
    program.click_at(MEMO_POINT)
    desktop.xdotool("key", "ctrl+End")
    time.sleep(0.3)
    before = desktop.screen_pixels()
    desktop.xdotool("type", "--delay", "2", "--", "WWWWWWWWWW")
    changed = wait_for(lambda: changed_columns(before, desktop.screen_pixels()),
                       "the typed text on the screen")
    check_equal(changed[1] - changed[0] > 40, True, f"the typed text drawn, columns {changed}")
    check_equal(program.close(), 0, "exit status")


def buttons_in_a_cut_window(desktop, binary, scale):
    """On a screen narrower than the window at its scale: the window cut to the screen, and each
    button clicked near its left and its right edge, whole within the window (while the buttons
    kept their designed places, their left parts lay under the report area and their right parts
    outside the window)."""
    program = Program(desktop, binary, scale=scale)
    width = program.client_size()[0]
    lacking = DESIGNED_CLIENT_WIDTH - width / scale
    check_equal(lacking > 0, True, f"the window cut to the screen ({width} pixels)")

    def click(button, offset):  # designed pixels from its centre, the buttons 193 wide
        x, y = BUTTON_CENTRES[button]
        desktop.xdotool("mousemove", "--window", str(program.window),
                        str(round((x + offset - lacking) * scale)), str(round(y * scale)),
                        "click", "1")

    def cancelled_run(offset):
        click("Executar", offset)
        window = program.dialog(ORDER)
        desktop.xdotool("key", "Escape")
        program.wait_closed(window, ORDER)
        program.error_box(TITLE)
        return program.report()

    report = cancelled_run(-80)
    check_equal(report.splitlines()[0], "Resolucao de sistemas lineares por Fatoracao LU",
                "Executar clicked")
    for offset in (-80, 80):
        click("Limpar", offset)
        check_equal(cancelled_run(-offset), report, "Limpar clicked: the next run's report alone")
    check_equal(program.close(), 0, "exit status")


def changed_columns(before, after):
    """The leftmost and rightmost columns where two screens differ, or None."""
    width, _, old = before
    _, _, new = after
    columns = [i // 3 % width for i in range(0, min(len(old), len(new)), 3)
               if old[i:i + 3] != new[i:i + 3]]
    return (min(columns), max(columns)) if columns else None


DEFAULT_SCREEN = ()  # the desktop's own size, with no panel


def scenario_case(name, screenshot):
    """A case that replays the scenario in a program of the locale its reals are written for."""
    locale = "pt_BR.UTF-8" if scenarios.load(name).get("separator") == "," else "C.UTF-8"

    def case(desktop, args):
        program = Program(desktop, args.binary, locale=locale)
        shot = args.screenshot if screenshot else None
        scenarios.replay(Hands(program, args.console, shot), name)
        check_equal(program.close(), 0, "exit status")
    return name, case, DEFAULT_SCREEN


def window_case(function, console=False):
    """A case that operates a program started for it (and where asked runs lu-console), then
    closes it."""
    def case(desktop, args):
        program = Program(desktop, args.binary)
        function(program, *([args.console] if console else []))
        check_equal(program.close(), 0, "exit status")
    return function.__name__, case, DEFAULT_SCREEN


def small_screen_case(function, screen, panel, scale):
    """A screen smaller than the window at its scale."""
    def case(desktop, args):
        function(desktop, args.binary, scale)
    return f"{function.__name__}_{screen}_at_{scale}", case, (screen, panel)


def all_cases():
    """(name, case, its desktop's screen and panel) of every case, in the order they run."""
    cases = [scenario_case(name, name == "worked-3x3") for name in scenarios.names()]
    cases += [window_case(f) for f in
              (typed_text_then_limpar, middle_button_paste, designed_size_unchanged,
               copied_answers_pasted_back, saved_report, printed_report,
               pasted_from_the_context_menu)]
    cases.append(window_case(matrices_view, console=True))
    # A 1920 x 1080 screen at twice the size, and a 1366 x 768 laptop at 125 % with a panel; a
    # 1024 x 600 netbook screen at 150 %, to whose width the window is cut.
    cases += [small_screen_case(last_line_visible, "1920x1080", 0, 2),
              small_screen_case(last_line_visible, "1366x768", 40, 1.25),
              small_screen_case(buttons_in_a_cut_window, "1024x600", 0, 1.5)]
    return cases


def attempt(name, case):
    """Runs a case; whether it failed, told as PASS or FAIL with its name."""
    start = time.monotonic()
    try:
        case()
        print(f"PASS {name} ({time.monotonic() - start:.1f} s)", flush=True)
        return False
    except Exception:
        print(f"FAIL {name}\n{traceback.format_exc()}", flush=True)
        return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true", help="name the cases and run none")
    parser.add_argument("binary", nargs="?")
    parser.add_argument("console", nargs="?")
    parser.add_argument("--screenshot")
    parser.add_argument("cases", nargs="*", metavar="CASE")
    args = parser.parse_args()
    cases = all_cases()
    if args.list:
        print("\n".join(name for name, _, _ in cases))
        return 0
    if not args.console:
        parser.error("the program and lu-console are needed")
    unknown = set(args.cases) - {name for name, _, _ in cases}
    if unknown:
        parser.error(f"no such case: {', '.join(sorted(unknown))}")
    failures = 0
    for name, case, screen in cases:
        if args.cases and name not in args.cases:
            continue

        def on_its_desktop():
            with Desktop(*screen) as desktop:
                case(desktop, args)
        failures += attempt(name, on_its_desktop)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
