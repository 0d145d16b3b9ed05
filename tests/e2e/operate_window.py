#!/usr/bin/env python3
"""End-to-end: the built window program under Xvfb, operated only from outside.

    operate_window.py PATH/TO/Lu [--screenshot FILE]
"""
import argparse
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
        ("1", "\t5", "paste", ("error", "'\t5' is not a valid floating point value.")),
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
            enter = program.paste_answer if how == "paste" else program.answer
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
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    failures = 0
    with Desktop() as desktop:
        program = Program(desktop, args.binary)
        cases = [lambda p: worked_system(p, args.screenshot), singular_system,
                 cancelled_coefficient, order_asked_again, typed_text_then_limpar,
                 error_then_second_run, bad_input]
        names = ["worked_system"] + [case.__name__ for case in cases[1:]]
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
