#!/usr/bin/env python3
"""End-to-end: the built window program under Xvfb, operated only from outside.

    operate_window.py PATH/TO/Lu PATH/TO/lu-console [--screenshot FILE]
"""
import argparse
import random
import subprocess
import sys
import traceback
from pathlib import Path

from desktop import Desktop, Program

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
                 pasted_block_runs_out, paste_without_line_breaks_is_text]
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
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
