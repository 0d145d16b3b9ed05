#!/usr/bin/env python3
"""End-to-end: the built window program under Xvfb, operated only from outside.

    operate_window.py PATH/TO/Lu PATH/TO/lu-console [--screenshot FILE]
"""
import argparse
import random
import re
import subprocess
import sys
import time
import traceback
from pathlib import Path

from desktop import DESIGNED_CLIENT_WIDTH, MEMO_POINT, Desktop, Program, wait_for

ORDER = " Forneca o numero de equacoes , tal que 0 < n < 51 "
COEFFICIENT = "a[i,j]"
ELEMENT = "b[i]"
ANOTHER = "Outro vetor B"
TITLE = "Lu"  # the executable's file name is Lu


GOLDEN = Path(__file__).resolve().parent.parent / "golden"


def golden_lines(name):
    return (GOLDEN / name).read_text(encoding="utf-8").splitlines()


def enter_matrix(program, n, values):
    program.answer(ORDER, str(n))
    for value in values:
        program.answer(COEFFICIENT, value)


def solve_order_one(program, coefficient, element):
    """A run of one equation, with no further right-hand side."""
    program.click("Executar")
    program.answer(ORDER, "1")
    program.answer(COEFFICIENT, coefficient)
    program.answer(ELEMENT, element)
    program.answer(ANOTHER, "")


def report_lines(program):
    return program.report().split("\n")


def check_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


def worked_system(program, screenshot=None):
    """The golden answers typed in; the report shown must be the golden report."""
    answers = golden_lines("worked-3x3.answers")
    n = int(answers[0])
    program.click("Executar")
    enter_matrix(program, n, answers[1:1 + n * n])
    for value in answers[1 + n * n:]:
        program.answer(ELEMENT, value)
    program.cancel(ANOTHER)
    if screenshot:
        program.screenshot(screenshot)
    check_equal(report_lines(program), golden_lines("worked-3x3.report") + [""],
                "report of the worked system")


def singular_system(program):
    program.click("Limpar")
    program.click("Executar")
    enter_matrix(program, 2, ["1", "2", "2", "4"])
    lines = report_lines(program)
    check_equal(lines[0], "Resolucao de sistemas lineares por Fatoracao LU", "first line")
    check_equal(lines[-2:], ["Matriz Singular", ""], "end of the report")


def cancelled_coefficient(program):
    program.click("Limpar")
    program.click("Executar")
    program.answer(ORDER, "2")
    program.cancel(COEFFICIENT)
    check_equal(program.error_box(TITLE), (TITLE, "'' is not a valid floating point value."),
                "error box")
    check_equal(report_lines(program)[-2:], [" Forneca a matriz a ser fatorada (linha a linha)", ""],
                "report kept after the error")


def order_asked_again(program):
    program.click("Limpar")
    program.click("Executar")
    for answer in ["0", "51", "2"]:
        program.answer(ORDER, answer)
    for value in ["1", "0", "0", "1"]:  # exactly four coefficient prompts follow
        program.answer(COEFFICIENT, value)
    program.answer(ELEMENT, "3")
    program.answer(ELEMENT, "4")
    program.answer(ANOTHER, "nao")
    lines = report_lines(program)
    check_equal(lines[:5], ["Resolucao de sistemas lineares por Fatoracao LU", ORDER, ORDER, ORDER,
                            " Forneca a matriz a ser fatorada (linha a linha)"], "order lines")
    check_equal([l for l in lines if l.startswith("x[")], ["x[1] = 3 ", "x[2] = 4 "], "roots")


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


def error_then_second_run(program):
    program.click("Limpar")
    program.click("Executar")
    program.answer(ORDER, "abc")
    check_equal(program.error_box(TITLE), (TITLE, "''abc'' is not a valid integer value."),
                "error box")
    solve_order_one(program, "5", "10")
    lines = report_lines(program)
    check_equal(lines[-3:], ["x[1] = 2 ", " ", ""], "the second run's roots")
    check_equal(lines.count(ORDER), 2, "order lines of both runs kept")


def bad_input(program):
    """Texts a person might type or paste: the value or the exact error, and the program goes on."""
    regular, singular = "asks for b", "singular"
    cases = [
        # (order answer, coefficient answer, typed or pasted, expected line or error message)
        ("1", "1" * 300, "type", ("line", "1.11111111111111E254x[1]", regular)),  # 255 kept
        ("1", " 5\n", "paste block", ("line", "5x[1]", regular)),  # a line break makes a block
        ("1", "\u00e9", "paste", ("error", "'\u00e9' is not a valid floating point value.")),
        ("1", ".", "type", ("line", "0x[1]", singular)),
        ("1", "1e999", "type", ("error", "Floating point overflow.")),
        ("1", "-0", "type", ("line", "0x[1]", singular)),
        ("   7", None, "type", ("error", "'' is not a valid floating point value.")),
        (" 2 ", None, "type", ("error", "'' 2 '' is not a valid integer value.")),
    ]
    for order, coefficient, how, outcome in cases:
        program.click("Limpar")
        program.click("Executar")
        program.answer(ORDER, order)
        if order == "   7":
            program.cancel(COEFFICIENT)  # seven equations were accepted: the first element follows
        elif coefficient is not None:
            enter = {"paste": program.paste_answer, "paste block": program.paste_block,
                     "type": program.answer}[how]
            enter(COEFFICIENT, coefficient)
        if outcome[0] == "error":
            check_equal(program.error_box(TITLE), (TITLE, outcome[1]),
                        f"error for {(coefficient or order)[:20]!r}")
            continue
        if outcome[2] == regular:
            program.cancel(ELEMENT)
            program.error_box(TITLE)
        lines = report_lines(program)
        check_equal(outcome[1] in lines, True, f"line {outcome[1]!r} in {lines}")
        check_equal(lines[-2] == "Matriz Singular", outcome[2] == singular, "verdict")


def console_report(console, block):
    """What lu-console prints for the block's cells: its report and the error box's text."""
    result = subprocess.run([console, "--cells", "--decimal-separator", "."], input=block,
                            capture_output=True, text=True)
    error = result.stderr.rstrip("\n").split("\n")[-1] if result.returncode == 1 else None
    return result.stdout, error


def spreadsheet_rows(rows):
    """Cells as a spreadsheet copies them: tabs between cells, CR LF after each row."""
    return "".join("\t".join(row) + "\r\n" for row in rows)


def order_50_block(seed):
    """An order-50 system with b and no further b, in rows of a spreadsheet."""
    rng = random.Random(seed)
    real = lambda: f"{rng.uniform(-1, 1) * 10 ** rng.randint(-2, 3):.{rng.randint(0, 17)}g}"
    rows = [["50"]] + [[real() for _ in range(50)] for _ in range(50)]
    return spreadsheet_rows(rows + [[real() for _ in range(50)], ["nao"]])


def paste_into_a_new_run(program, console, block):
    """Starts a run on an emptied report with the block pasted into its first prompt; returns
    what lu-console prints for the same block."""
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, block)
    return console_report(console, block)


def pasted_block_answers_the_run(console):
    def case(program):
        answers = golden_lines("worked-3x3.answers")
        block = spreadsheet_rows([answers[:1], answers[1:4], answers[4:7], answers[7:10],
                                  answers[10:13], ["sim"], ["2", "-2", "3"], ["nao"]])
        report, _ = paste_into_a_new_run(program, console, block)
        check_equal(program.report(), report, "report of the pasted worked system")
    return case


def pasted_order_50(console):
    def case(program):
        report, error = paste_into_a_new_run(program, console, order_50_block(50))
        check_equal(error, None, "the console's run")
        check_equal(program.report(), report, "report of the pasted order-50 system")
    return case


def pasted_bad_cell(console):
    def case(program):
        report, error = paste_into_a_new_run(program, console, "2\n1 x 3 4\n5 6\nnao\n")
        check_equal(program.error_box(TITLE), (TITLE, error), "error box of the bad cell")
        check_equal(program.report(), report, "report kept as the cells give it")
        solve_order_one(program, "5", "10")  # the cells after the bad one are gone
        check_equal(report_lines(program)[-3:], ["x[1] = 2 ", " ", ""], "the next run's roots")
    return case


def pasted_block_runs_out(program):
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


def paste_without_line_breaks_is_text(program):
    program.click("Limpar")
    program.click("Executar")
    program.answer(ORDER, "1")
    window = program.dialog(COEFFICIENT)
    program.desktop.set_clipboard("1 ")
    program.desktop.xdotool("key", "ctrl+v")
    program.desktop.xdotool("type", "--delay", "2", "--", "5")
    program.desktop.xdotool("key", "Return")
    program.wait_closed(window, COEFFICIENT)
    check_equal(program.error_box(TITLE), (TITLE, "'1 5' is not a valid floating point value."),
                "the pasted text joined with the typed one")


# Recall of the last run, the report out of the window, and the paste rules, as a person uses them.

WORKED = golden_lines("worked-3x3.answers")
WORKED_RUN = WORKED + ["nao"]
CAPTIONS_OF_A_RUN = [ORDER] + [COEFFICIENT] * 9 + [ELEMENT] * 3 + [ANOTHER]


def console_lines(console, answers):
    """What lu-console prints for the answers given one a line: its report."""
    return subprocess.run([console, "--decimal-separator", "."], input="\n".join(answers) + "\n",
                          capture_output=True, text=True).stdout


def type_answers(program, captions, answers):
    for caption, answer in zip(captions, answers):
        program.answer(caption, answer)


def recall_after_a_slip(console):
    """A bad answer at a[2,3]; then Executar, F2, the right value and the rest typed."""
    def case(program):
        program.click("Limpar")
        program.click("Executar")
        slipped = WORKED[:6] + ["x"]
        type_answers(program, CAPTIONS_OF_A_RUN, slipped)
        check_equal(program.error_box(TITLE), (TITLE, "'x' is not a valid floating point value."),
                    "the slip's error box")
        program.click("Executar")
        program.wait_closed(program.press(ORDER, "F2"), ORDER)
        type_answers(program, CAPTIONS_OF_A_RUN[6:], WORKED_RUN[6:])
        check_equal(program.report(),
                    console_lines(console, slipped) + console_lines(console, WORKED_RUN),
                    "the report: the slipped run, then the corrected one")
    return case


def changed_answer(answers):
    changed = list(answers)
    changed[5] = "-5"  # a[2,2]
    return changed


def one_value_changed_then_recall(console):
    """Up and Enter through the last run up to a[2,2], a new value, then F2; Up and Enter at the
    prompt where the last run ended."""
    def case(program):
        program.click("Limpar")
        program.click("Executar")
        for caption in CAPTIONS_OF_A_RUN[:5]:
            program.wait_closed(program.press(caption, "Up", "Return"), caption)
        program.answer(COEFFICIENT, "-5")
        program.wait_closed(program.press(COEFFICIENT, "F2"), COEFFICIENT)
        program.wait_closed(program.press(ANOTHER, "Up", "Return"), ANOTHER)
        check_equal(program.report(), console_lines(console, changed_answer(WORKED_RUN)),
                    "the report of the run with a[2,2] changed")
    return case


def recall_after_limpar(console):
    """Limpar keeps the answers: F2 at the first prompt gives the last run again."""
    def case(program):
        program.click("Limpar")
        program.click("Executar")
        program.wait_closed(program.press(ORDER, "F2"), ORDER)
        program.wait_closed(program.press(ANOTHER, "Up", "Return"), ANOTHER)
        check_equal(program.report(), console_lines(console, changed_answer(WORKED_RUN)),
                    "the recalled run's report, on its own")
    return case


def copied_answers_pasted_back(program):
    """Copiar respostas from the report's menu, read from the clipboard, pasted into a first
    prompt: the same report again."""
    report = program.report()
    program.desktop.set_clipboard("")
    program.report_menu(1)
    copied = wait_for(program.desktop.clipboard, "the answers on the clipboard")
    check_equal(copied, "\n".join(changed_answer(WORKED_RUN)) + "\n", "the copied answers")
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, None)
    check_equal(program.report(), report, "the report of the answers pasted back")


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
    program.report_menu(3)
    window = program.dialog("Salvar relatório")
    program.desktop.xdotool("key", "ctrl+a")
    program.desktop.xdotool("type", "--delay", "2", "--", "/nonexistent-lu/relatorio.txt")
    confirm(program, window, "Salvar relatório")
    caption, text = program.error_box(TITLE)
    prefix = "Não foi possível salvar o relatório em /nonexistent-lu/relatorio.txt: "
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


def one_line_block(console):
    """A one-line paste of `3 2 1 1` is a block; the rest typed."""
    def case(program):
        program.click("Limpar")
        program.click("Executar")
        program.paste_block(ORDER, "3 2 1 1")
        type_answers(program, CAPTIONS_OF_A_RUN[4:], WORKED_RUN[4:])
        check_equal(program.report(), console_lines(console, WORKED_RUN), "the report")
    return case


def empty_spreadsheet_cell(console):
    """Rows from a spreadsheet with a[1,2] empty: that empty cell answers a[1,2], and the run
    ends there as the empty text typed does."""
    def case(program):
        program.click("Limpar")
        program.click("Executar")
        program.paste_block(ORDER, "2\n2\t\n1\t1\n4\t3\n")
        check_equal(program.error_box(TITLE), (TITLE, "'' is not a valid floating point value."),
                    "the empty cell's error")
        check_equal(program.report(), console_lines(console, ["2", "2", ""]), "the report")
    return case


def pasted_from_the_context_menu(program):
    program.click("Limpar")
    program.click("Executar")
    program.paste_block(ORDER, "1\n5\n10\nnao\n", context_menu=True)
    check_equal(report_lines(program)[-3:], ["x[1] = 2 ", " ", ""], "the roots")


def recall_with_nothing_to_recall(program):
    """F2 after a cancel at the order prompt: nothing to recall, the prompt stays as it is."""
    program.click("Limpar")
    program.click("Executar")
    program.cancel(ORDER)
    program.error_box(TITLE)
    program.click("Executar")
    window = program.dialog(ORDER)
    program.desktop.xdotool("type", "--delay", "2", "--", "1")
    program.desktop.xdotool("key", "F2")
    time.sleep(0.5)
    check_equal(window in program.desktop.windows(ORDER), True, "the prompt still open")
    program.desktop.xdotool("key", "Return")  # the "1" typed before is still the answer
    program.wait_closed(window, ORDER)
    type_answers(program, [COEFFICIENT, ELEMENT, ANOTHER], ["5", "10", "nao"])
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


def changed_columns(before, after):
    """The leftmost and rightmost columns where two screens differ, or None."""
    width, _, old = before
    _, _, new = after
    columns = [i // 3 % width for i in range(0, min(len(old), len(new)), 3)
               if old[i:i + 3] != new[i:i + 3]]
    return (min(columns), max(columns)) if columns else None


def comma_locale(desktop, binary):
    program = Program(desktop, binary, locale="pt_BR.UTF-8")
    program.click("Executar")
    program.answer(ORDER, "1")
    program.answer(COEFFICIENT, "1.5")
    check_equal(program.error_box(TITLE), (TITLE, "'1.5' is not a valid floating point value."),
                "a full stop is rejected")
    program.click("Limpar")
    solve_order_one(program, "1,5", "0,75")
    lines = report_lines(program)
    check_equal("1,5x[1]" in lines and "x[1] = 0,5 " in lines, True, f"comma listing in {lines}")
    check_equal(program.close(), 0, "exit status")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("console")
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    failures = 0
    with Desktop() as desktop:
        program = Program(desktop, args.binary)
        cases = [lambda p: worked_system(p, args.screenshot), singular_system,
                 cancelled_coefficient, order_asked_again, typed_text_then_limpar,
                 error_then_second_run, bad_input, pasted_block_answers_the_run(args.console),
                 pasted_order_50(args.console), pasted_bad_cell(args.console),
                 pasted_block_runs_out, paste_without_line_breaks_is_text,
                 designed_size_unchanged, recall_after_a_slip(args.console),
                 one_value_changed_then_recall(args.console), recall_after_limpar(args.console),
                 copied_answers_pasted_back, saved_report, printed_report,
                 one_line_block(args.console), empty_spreadsheet_cell(args.console),
                 pasted_from_the_context_menu, recall_with_nothing_to_recall]
        names = ["worked_system"] + [case.__qualname__.split(".")[0] for case in cases[1:]]
        for name, case in zip(names, cases):
            try:
                case(program)
                print(f"PASS {name}")
            except Exception:
                failures += 1
                print(f"FAIL {name}\n{traceback.format_exc()}")
        status = program.close()
        print(f"{'PASS' if status == 0 else 'FAIL'} exit status {status}")
        failures += status != 0
        try:
            comma_locale(desktop, args.binary)
            print("PASS comma_locale")
        except Exception:
            failures += 1
            print(f"FAIL comma_locale\n{traceback.format_exc()}")
    # Screens smaller than the window at their scale: a 1920 x 1080 screen at twice the size, and
    # a 1366 x 768 laptop at 125 % with a panel.
    for screen, panel, scale in [("1920x1080", 0, 2), ("1366x768", 40, 1.25)]:
        name = f"last_line_visible {screen} at {scale}"
        try:
            with Desktop(screen, panel) as desktop:
                last_line_visible(desktop, args.binary, scale)
            print(f"PASS {name}")
        except Exception:
            failures += 1
            print(f"FAIL {name}\n{traceback.format_exc()}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
