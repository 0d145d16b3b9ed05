#!/usr/bin/env python3
"""End-to-end: Lu.exe under wine on Xvfb with a window manager, operated only from outside.

    operate_window.py WINE LU_EXE WINDOW_TEXTS_EXE LU_CONSOLE_EXE [CASE...]
    operate_window.py --list

Clicks and keys go through the X server (xdotool); what the windows show is read by
window_texts.exe, run in the same wine prefix (WINEPREFIX, one case at a time). Reports are
compared with lu-console's for the same answers. The cases given (with no CASE, every case) run
in turn on one desktop, each in a Lu.exe started for it; a case that fails ends every program of
the prefix, so that it leaves nothing behind for the next. --list names the cases, one a line: the
build makes a test of each few, as many programs in a prefix start far sooner than the first.
"""
import argparse
import itertools
import json
import os
import re
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "e2e"))
import scenarios  # noqa: E402
from desktop import TIMEOUT, Desktop, wait_for  # noqa: E402
from scenarios import CAPTIONS, GOLDEN, ORDER, TITLE, check_equal  # noqa: E402

MAIN_CAPTION = "Resolucao de sistemas lineares por Fatoracao LU"
COEFFICIENT = CAPTIONS["a"]
ELEMENT = CAPTIONS["b"]
ANOTHER = CAPTIONS["more"]
WS_VISIBLE = 0x10000000
WORKED_ANSWERS = (GOLDEN / "worked-3x3.answers").read_text(encoding="utf-8").splitlines()


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def size(rect):
    return rect[2] - rect[0], rect[3] - rect[1]


class Wine:
    """Programs of one wine prefix on the desktop's X display."""

    def __init__(self, desktop, wine, window_texts, console):
        self.desktop = desktop
        self.wine = wine
        self.window_texts = window_texts
        self.console = console
        self.env = dict(desktop.env, WINEDEBUG="-all")

    def start(self, program, locale):
        env = dict(self.env, LC_ALL=locale, LANG=locale)
        return subprocess.Popen([self.wine, program], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def windows(self):
        out = subprocess.run([self.wine, self.window_texts], env=self.env, check=True,
                             capture_output=True, text=True, encoding="utf-8").stdout
        return [json.loads(line) for line in out.splitlines() if line.strip()]

    def window(self, caption):
        return next((w for w in self.windows() if w["text"] == caption), None)

    def console_report(self, answers, locale="C.UTF-8"):
        return self.console_run([], "\n".join(answers) + "\n", locale)[0]

    def console_run(self, options, answers, locale="C.UTF-8"):
        env = dict(self.env, LC_ALL=locale, LANG=locale)
        result = subprocess.run([self.wine, self.console, *options], env=env, input=answers,
                                capture_output=True, text=True, encoding="utf-8")
        error = result.stderr.rstrip("\n").split("\n")[-1]
        report = result.stdout.replace("\r\n", "\n").split("\n")
        return report, error if result.returncode == 1 else None

    def set_clipboard(self, text):
        """Text on the X clipboard, once wine's clipboard holds it too (it follows the X one)."""
        self.desktop.set_clipboard(text)

        def lines(t):
            return t.replace("\r\n", "\n")

        wait_for(lambda: lines(self.clipboard_text() or "") == lines(text),
                 "the text on wine's clipboard")

    def clipboard_text(self):
        out = subprocess.run([self.wine, self.window_texts, "clipboard"], env=self.env,
                             check=True, capture_output=True, text=True, encoding="utf-8").stdout
        return json.loads(out)

    def post_close(self, hwnd):
        """WM_CLOSE posted to a window from another program."""
        subprocess.run([self.wine, self.window_texts, "close", str(hwnd)], env=self.env,
                       check=True)

    def set_decimal_setting(self, separator):
        """The user's regional decimal separator, or the locale's own again when None."""
        key = r"HKCU\Control Panel\International"
        command = (["add", key, "/v", "sDecimal", "/d", separator, "/f"] if separator else
                   ["delete", key, "/v", "sDecimal", "/f"])
        subprocess.run([self.wine, "reg", *command], env=self.env, check=separator is not None,
                       capture_output=True)

    def set_screen_dpi(self, dpi):
        """The screen's pixels per inch for programs started from now on, or wine's own again
        when None."""
        key = r"HKCU\Control Panel\Desktop"
        command = (["add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"] if dpi
                   else ["delete", key, "/v", "LogPixels", "/f"])
        subprocess.run([self.wine, "reg", *command], env=self.env, check=dpi is not None,
                       capture_output=True)

    def unix_path(self, path):
        return subprocess.run([self.wine, "winepath", "-u", path], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def read_only_drive(self):
        """A drive R: on which nothing can be written (a folder of the kernel's), until the
        returned function takes it away."""
        prefix = self.env.get("WINEPREFIX") or os.path.join(self.env["HOME"], ".wine")
        link = os.path.join(prefix, "dosdevices", "r:")
        if os.path.lexists(link):
            os.unlink(link)
        os.symlink("/sys/kernel", link)
        return lambda: os.unlink(link)

    def server(self, option):
        server = os.path.join(os.path.dirname(self.wine), "wineserver")
        subprocess.run([server, option], env=self.env, check=False, timeout=60)

    def wait_until_idle(self):
        """Until the prefix's server has ended, so that the next session starts afresh."""
        self.server("-w")

    def kill_programs(self):
        """Ends what is left of this session's programs in the prefix (a failed case's)."""
        self.server("-k")


class Lu:
    """Lu.exe running under wine, operated through its window and its dialogs."""

    def __init__(self, wine, program, locale="C.UTF-8"):
        self.wine = wine
        self.desktop = wine.desktop
        self.program = program
        self.process = wine.start(program, locale)
        self.x_window = wait_for(lambda: next(iter(self.desktop.windows(MAIN_CAPTION)), None),
                                 "the main window")
        self.main = wait_for(lambda: wine.window(MAIN_CAPTION), "the main window's texts")
        self.answered = set()

    def refresh(self):
        self.main = self.wine.window(MAIN_CAPTION)
        return self.main

    def control(self, text, window=None):
        window = window or self.refresh()
        return next(c for c in window["children"] if c["text"] == text or c["class"] == text)

    def click_control(self, x_window, window, control):
        """A real click in the middle of the part of a control that its top-level window's client
        area shows, in the X window of that window."""
        origin = window["origin"]
        shown = [origin[0], origin[1], origin[0] + window["client"][2],
                 origin[1] + window["client"][3]]
        rect = control["rect"]
        x, y = centre([max(rect[0], shown[0]), max(rect[1], shown[1]), min(rect[2], shown[2]),
                       min(rect[3], shown[3])])
        self.desktop.xdotool("mousemove", "--window", str(x_window), str(x - origin[0]),
                             str(y - origin[1]), "click", "1")

    def click(self, button):
        main = self.refresh()
        self.click_control(self.x_window, main, self.control(button, main))

    def keys(self, *keys):
        self.desktop.xdotool("key", "--delay", "20", *keys)

    def type(self, text):
        self.desktop.xdotool("type", "--delay", "5", "--", text)

    def dialog(self, caption):
        """Waits for a dialog with this caption not seen before and gives it the X focus."""
        x_window = wait_for(lambda: next((w for w in self.desktop.windows(caption)
                                          if w not in self.answered), None), f"dialog '{caption}'")
        self.answered.add(x_window)
        self.desktop.xdotool("windowfocus", "--sync", str(x_window), check=False)
        return x_window

    def wait_closed(self, x_window, caption):
        wait_for(lambda: x_window not in self.desktop.windows(caption), f"'{caption}' to close")

    def answer(self, caption, text, key="Return"):
        x_window = self.dialog(caption)
        if text:
            self.type(text)
        self.keys(key)
        self.wait_closed(x_window, caption)

    def paste_answer(self, caption, text):
        """Pastes text from the clipboard into the prompt dialog and presses Enter."""
        self.wine.set_clipboard(text)
        x_window = self.dialog(caption)
        self.keys("ctrl+v", "Return")
        self.wait_closed(x_window, caption)

    def cancel(self, caption, key="Escape"):
        x_window = self.dialog(caption)
        self.keys(key)
        self.wait_closed(x_window, caption)

    def error_box(self):
        """The error box's caption, text and buttons, read while it is open; closed with Enter."""
        x_window = self.dialog(TITLE)
        box = wait_for(lambda: self.wine.window(TITLE), "the error box's texts")
        texts = [c["text"] for c in box["children"] if c["class"] == "Static" and c["text"]]
        buttons = [c["text"] for c in box["children"] if c["class"] == "Button"]
        main_enabled = self.refresh()["enabled"]
        check_equal((box["owner"], main_enabled), (self.main["hwnd"], False),
                    "the error box is owned by the main window, which is disabled")
        self.keys("Return")
        self.wait_closed(x_window, TITLE)
        return box["text"], texts, buttons

    def run(self, answers, last=None):
        """Executar, then each answer at the prompt it belongs to (order, a, b, another)."""
        self.click("Executar")
        for caption, text in answers:
            self.answer(caption, text)
        if last:
            self.cancel(last)

    def message_box(self, caption):
        """A message box's texts, read while it is open; closed with Enter."""
        x_window = self.dialog(caption)
        box = wait_for(lambda: self.wine.window(caption), f"the texts of '{caption}'")
        texts = [c["text"] for c in box["children"] if c["class"] == "Static" and c["text"]]
        self.keys("Return")
        self.wait_closed(x_window, caption)
        return texts

    def context_menu(self, key):
        """A right click in the report, then an item by its access key."""
        main = self.refresh()
        memo = self.control("Edit", main)
        x = memo["rect"][0] - main["origin"][0] + 40
        y = memo["rect"][1] - main["origin"][1] + 40
        self.desktop.xdotool("mousemove", "--window", str(self.x_window), str(x), str(y),
                             "click", "3")
        wait_for(lambda: any(w["class"] == "#32768" for w in self.wine.windows()), "the menu")
        self.keys(key)

    def report(self):
        return self.control("Edit")["text"].replace("\r\n", "\n").split("\n")

    def edit_text(self, caption, expected):
        """The text of the open prompt's edit box, once it is the expected one or in a while."""
        def text():
            box = self.wine.window(caption)
            return box and self.control("Edit", box)["text"]
        try:
            wait_for(lambda: text() == expected, f"'{expected}' in the box")
        except AssertionError:
            pass  # the caller compares what the box holds
        return text()

    def wait_for_report(self, expected, what):
        """Until the report is the expected one (a run answered by a block ends by itself)."""
        try:
            wait_for(lambda: self.report() == expected, what)
        except AssertionError:
            check_equal(self.report(), expected, what)

    def close(self):
        subprocess.run(["wmctrl", "-i", "-c", hex(self.x_window)], env=self.desktop.env,
                       check=True)
        return self.process.wait(timeout=TIMEOUT)


class Hands:
    """Lu.exe's prompts, error box and report, as scenarios.replay operates them."""

    def __init__(self, lu, wine):
        self.lu = lu
        self.wine = wine

    def click(self, button):
        self.lu.click(button)

    def prompt(self, prompt):
        return self.lu.dialog(CAPTIONS[prompt])

    def type(self, text):
        self.lu.type(text)

    def key(self, key):
        self.lu.keys(key)

    def set_clipboard(self, text):
        self.wine.set_clipboard(text)

    def closed(self, x_window, prompt):
        self.lu.wait_closed(x_window, CAPTIONS[prompt])

    def is_open(self, x_window, prompt):
        return x_window in self.lu.desktop.windows(CAPTIONS[prompt])

    def prompt_shown(self, prompt):
        return bool(self.lu.desktop.windows(CAPTIONS[prompt]))

    def prompt_text(self, prompt):
        box = wait_for(lambda: self.wine.window(CAPTIONS[prompt]), f"the texts of '{prompt}'")
        return self.lu.control("Static", box)["text"]

    def box(self, prompt, expected):
        """The open prompt's box: its text and selection, once the text is the expected one or
        in a while."""
        def edit():
            box = self.wine.window(CAPTIONS[prompt])
            return box and self.lu.control("Edit", box)
        try:
            wait_for(lambda: (edit() or {}).get("text") == expected, f"'{expected}' in the box")
        except AssertionError:
            pass  # the replay compares what the box holds
        shown = edit()
        return shown["text"], shown["selection"]

    def error_box(self):
        caption, texts, buttons = self.lu.error_box()
        check_equal((caption, len(texts), buttons), (TITLE, 1, ["OK"]),
                    "the error box's caption, one text and its button")
        return texts[0]

    def report(self):
        return "\n".join(self.lu.report())

    def console(self, options, text):
        report, error = self.wine.console_run(options, text)
        return "\n".join(report), error


def worked_answers(answers):
    """The captions of a run's prompts for answers given in the console's order."""
    n = int(answers[0])
    captions = [ORDER] + [COEFFICIENT] * (n * n) + [ELEMENT] * n
    return list(zip(captions, answers))


def start_of_session(lu, wine):
    main = lu.refresh()
    memo, limpar, executar = (lu.control(t, main) for t in ("Edit", "Limpar", "Executar"))
    origin = main["origin"]
    places = [[r[0] - origin[0], r[1] - origin[1], r[2] - r[0], r[3] - r[1]]
              for r in (memo["rect"], limpar["rect"], executar["rect"])]
    check_equal((main["class"], size(main["client"])), ("TForm1", (806, 597)),
                "window class and client size at 96 dpi")
    check_equal(places, [[0, 0, 577, 593], [600, 8, 193, 65], [600, 104, 193, 81]],
                "Memo1, Button1, Button2 places")
    check_equal(main["focus"], memo["hwnd"], "Memo1 has the focus at start")
    check_equal(memo["limit"] >= 1 << 20, True, f"Memo1's text limit {memo['limit']} raised")
    lu.keys("Tab")
    wait_for(lambda: lu.refresh()["focus"] == limpar["hwnd"], "Tab from Memo1 to Limpar")
    check_equal(lu.report(), [""], "Tab moves on, it inserts nothing")
    lu.keys("Tab", "Return")  # Enter on the focused Executar presses it
    lu.cancel(ORDER, key="alt+F4")  # Alt+F4 is Cancel: the empty text
    check_equal(lu.error_box(), (TITLE, ["'''' is not a valid integer value."], ["OK"]),
                "error box of a prompt closed with Alt+F4")
    wait_for(lambda: lu.refresh()["focus"] == executar["hwnd"],
             "the focus back on Executar after the run")


def check_input_box_layout(lu, box):
    """Part of the dialog's geometry in dialog units, derived from its 180-unit client width."""
    main = lu.refresh()
    origin = box["origin"]
    prompt, edit, ok, cancel = (lu.control(t, box) for t in ("Static", "Edit", "OK", "Cancel"))
    width, height = size(box["client"])
    check_equal(width % 45, 0, f"client width {width} is 180 units of a whole quarter")
    quarter = width // 45  # 45 average widths = 180 units

    def x(units):
        return (units * quarter + 2) // 4

    top = {k: c["rect"][1] - origin[1] for k, c in (("edit", edit), ("ok", ok))}
    bottom = {k: c["rect"][3] - origin[1] for k, c in (("prompt", prompt), ("edit", edit),
                                                       ("ok", ok))}
    check_equal([ok["rect"][0] - origin[0], cancel["rect"][0] - origin[0], size(ok["rect"])[0],
                 size(edit["rect"])[0], edit["rect"][0] - origin[0]],
                [x(38), x(92), x(50), x(164), x(8)], "OK, Cancel and edit box in dialog units")
    check_equal([top["edit"] - bottom["prompt"], top["ok"] - bottom["edit"], height - bottom["ok"]],
                [5, 15, 13], "pixel gaps below the prompt, the edit box and the buttons")
    rect, work = box["rect"], box["work"]
    check_equal([abs(a - b) <= 1 for a, b in zip(centre(rect), centre(work))], [True, True],
                f"dialog {rect} centred in the work area {work}")
    check_equal(work, [0, 0, 1280, 1024], "the work area: the whole Xvfb screen")
    check_equal((box["owner"], main["enabled"], box["focus"], edit["limit"]),
                (main["hwnd"], False, edit["hwnd"], 255),
                "owned by the main window, which is disabled; focus in the edit box; 255 limit")
    check_equal(box["style"] & 0x00030000, 0, "no minimise or maximise box")


def cancelled_prompt(lu, wine):
    lu.click("Limpar")
    lu.run([(ORDER, "2")])
    x_window = lu.dialog(COEFFICIENT)
    box = wait_for(lambda: wine.window(COEFFICIENT), "the coefficient prompt's texts")
    check_equal(lu.control("Static", box)["text"], "a[1,1]", "the prompt text")
    check_input_box_layout(lu, box)
    lu.type("7")
    lu.keys("shift+Return", "ctrl+Return", "ctrl+Escape")  # none of them acts
    time.sleep(0.5)
    check_equal(lu.desktop.windows(COEFFICIENT), [x_window], "still open after modified keys")
    lu.keys("Escape")
    lu.wait_closed(x_window, COEFFICIENT)
    check_equal(lu.error_box(), (TITLE, ["'' is not a valid floating point value."], ["OK"]),
                "error box of a cancelled prompt, whatever was typed")
    check_equal(lu.report()[-2:], [" Forneca a matriz a ser fatorada (linha a linha)", ""],
                "report kept after the error")


def typed_text_then_run(lu, wine):
    lu.click("Limpar")
    lu.click("Edit")
    lu.type("nota")
    lu.run([(ORDER, "1"), (COEFFICIENT, "0")])
    lines = lu.report()
    check_equal(lines[:2], ["nota", "Resolucao de sistemas lineares por Fatoracao LU"],
                "the run starts on a new line after the typed text")
    check_equal(lines[-1], "Matriz Singular", "no line break after the program's lines")


def limpar(lu, wine):
    lu.click("Limpar")
    check_equal(lu.report(), [""], "Limpar empties the report")
    lu.click("Limpar")
    check_equal(lu.report(), [""], "Limpar on an empty report")
    lu.run([(ORDER, "1"), (COEFFICIENT, "0")])
    check_equal(lu.report()[0], "Resolucao de sistemas lineares por Fatoracao LU",
                "after Limpar the run starts on the first line")


def long_answer(lu, wine):
    lu.click("Limpar")
    lu.run([(ORDER, "1")])
    x_window = lu.dialog(COEFFICIENT)
    lu.type("1" * 300)
    edit = wait_for(lambda: lu.control("Edit", wine.window(COEFFICIENT)), "the edit box")
    check_equal(len(edit["text"]), 255, "characters kept of 300 typed")
    lu.keys("KP_Enter")  # the keypad's Enter confirms too
    lu.wait_closed(x_window, COEFFICIENT)
    lu.cancel(ELEMENT)
    lu.error_box()
    check_equal("1.11111111111111E254x[1]" in lu.report(), True, "the 255-digit coefficient")


def ansi_code_page(lu, wine):
    """Real answers are read in the ANSI code page: fullwidth digits read as digits."""
    lu.click("Limpar")
    lu.run([(ORDER, "1")])
    lu.paste_answer(COEFFICIENT, "\uff11.\uff15")
    lu.cancel(ELEMENT)
    lu.error_box()
    check_equal("1.5x[1]" in lu.report(), True, f"fullwidth 1.5 read in {lu.report()}")
    lu.run([(ORDER, "1")])
    lu.paste_answer(COEFFICIENT, "\uff11x")
    check_equal(lu.error_box(), (TITLE, ["'\uff11x' is not a valid floating point value."], ["OK"]),
                "the message shows the text as typed")


def check_no_prompt_open(lu):
    open_prompts = [c for c in (ORDER, COEFFICIENT, ELEMENT, ANOTHER) if lu.desktop.windows(c)]
    check_equal(open_prompts, [], "no prompt left open")


def undo_keeps_program_lines(lu, wine):
    lu.click("Limpar")
    lu.click("Edit")
    lu.type("nota")
    lu.run([(ORDER, "1"), (COEFFICIENT, "5"), (ELEMENT, "10"), (ANOTHER, "")])
    before = lu.report()
    lu.click("Edit")
    for _ in range(3):
        lu.keys("ctrl+z")
    time.sleep(0.3)
    check_equal(lu.report(), before, "Ctrl+Z after a run keeps every line")
    check_equal(before[0] == "nota" and "x[1] = 2 " in before, True, f"the run's lines {before}")


def escape_in_report(lu, wine):
    """Esc and Shift+Esc in the report do nothing to the window."""
    lu.click("Limpar")
    lu.click("Edit")
    lu.type("nota")
    lu.keys("Escape", "shift+Escape")
    time.sleep(1)
    check_equal((lu.process.poll(), bool(lu.refresh())), (None, True), "the program still runs")
    check_equal(lu.report(), ["nota"], "the report as typed")


def focus_back_in_report(lu, wine):
    """Tab and Shift+Tab back into the report keep the caret where it was and select nothing."""
    lu.click("Limpar")
    lu.click("Edit")
    lu.type("abc def")
    lu.keys("Left", "Left")
    main = lu.refresh()
    memo, limpar, executar = (lu.control(t, main)["hwnd"] for t in ("Edit", "Limpar", "Executar"))
    for keys, there in ((["Tab"], limpar), (["shift+Tab"], memo), (["Tab", "Tab", "Tab"], memo)):
        lu.keys(*keys)
        wait_for(lambda: lu.refresh()["focus"] == there, f"the focus after {keys}")
        if there == memo:
            check_equal(lu.control("Edit")["selection"], [5, 5], f"the caret after {keys}")


def surrogate_pair_at_the_cut(lu, wine):
    """A pasted line that does not fit is cut before a surrogate pair, never through it."""
    pair = "\U0001F600"
    lu.click("Limpar")
    lu.run([(ORDER, "1")])
    x_window = lu.dialog(COEFFICIENT)
    cases = [("", "1" * 254 + pair, "1" * 254),   # the pair's first half would be the 255th
             ("", "1" * 253 + pair, "1" * 253 + pair),   # the pair ends at the limit
             ("7", "1" * 253 + pair + "1", "7" + "1" * 253)]  # the room left by the typed 7
    for typed, pasted, kept in cases:
        lu.keys("End", "shift+Home", "Delete")
        wine.set_clipboard(pasted)
        if typed:
            lu.type(typed)
        lu.keys("ctrl+v")
        check_equal(lu.edit_text(COEFFICIENT, kept), kept, f"kept of {typed!r} + {pasted!r}")
    lu.keys("End", "shift+Home", "Delete")
    lu.type("2")
    lu.keys("Return")
    lu.wait_closed(x_window, COEFFICIENT)
    lu.answer(ELEMENT, "4")
    lu.answer(ANOTHER, "")
    check_equal(lu.report()[-3:], ["x[1] = 2 ", " ", ""], "the run goes on after the pastes")


def close_requests_during_a_run(lu, wine):
    """WM_CLOSE from another program during a prompt and during the error box: the run goes on
    to its end as the user answers, then the program closes."""
    def still_open(x_window, caption):
        time.sleep(1)
        check_equal((lu.process.poll(), x_window in lu.desktop.windows(caption),
                     bool(lu.refresh())), (None, True, True),
                    f"'{caption}' and the main window still open after the close request")

    lu.click("Limpar")
    lu.run([(ORDER, "1")])
    x_window = lu.dialog(COEFFICIENT)
    wine.post_close(lu.refresh()["hwnd"])
    still_open(x_window, COEFFICIENT)
    lu.type("5")
    lu.keys("Return")
    lu.wait_closed(x_window, COEFFICIENT)
    lu.answer(ELEMENT, "10")
    check_equal(lu.report()[-3:], ["x[1] = 2 ", " ", ""], "the run ended with its roots")
    lu.answer(ANOTHER, "")
    check_equal(lu.process.wait(timeout=TIMEOUT), 0, "exit status once the run has ended")

    lu = Lu(wine, lu.program)
    lu.run([(ORDER, "x")])
    x_window = lu.dialog(TITLE)
    wine.post_close(lu.refresh()["hwnd"])
    still_open(x_window, TITLE)
    lu.keys("Return")
    check_equal(lu.process.wait(timeout=TIMEOUT), 0, "exit status once the error box is closed")
    return Lu(wine, lu.program)

def accessible_names(lu, wine):
    """The names an assistive program reads (MSAA): the main window by its caption, the report
    as "Relatorio", each prompt's edit box by what it asks for; the labels that give the names
    are never shown."""
    main = lu.refresh()
    memo = lu.control("Edit", main)
    check_equal((main["name"], memo["name"]), (MAIN_CAPTION, "Relatorio"), "main window, report")
    lu.click("Limpar")
    lu.click("Executar")
    for caption, prompt, name, answer in (
            (ORDER, "", "n: a ordem do sistema, de 1 a 50", "1"),
            (COEFFICIENT, "a[1,1]", "a[1,1]: linha 1, coluna 1 da matriz A", "5"),
            (ELEMENT, "", "b[1]: elemento 1 de 1 do vetor B", "10")):
        x_window = lu.dialog(caption)
        box = wait_for(lambda: wine.window(caption), f"the texts of '{caption}'")
        labels = [c for c in box["children"] if c["class"] == "Static"]
        check_equal((lu.control("Edit", box)["name"], [c["text"] for c in labels if c["style"] &
                                                       WS_VISIBLE]),
                    (name, [prompt]), f"edit box name and labels shown in '{caption}'")
        lu.type(answer)
        lu.keys("Return")
        lu.wait_closed(x_window, caption)
    lu.answer(ANOTHER, "")
    check_equal(lu.report()[-3:], ["x[1] = 2 ", " ", ""], "the run's roots")


def separator_outside_the_code_page(wine, program):
    """The regional decimal separator (sDecimal) one inside the ANSI code page, then one outside
    it (U+066B in code page 1252), which gives way to the full stop: the report writes reals with
    the separator in use, and that separator typed back reads."""
    answers = ["2", "1.5", "0.25", "-3", "7.125", "0.5", "1e-3", "sim", "2.5", "-1", "nao"]
    try:
        for setting, separator in ((",", ","), ("\u066b", ".")):
            wine.set_decimal_setting(setting)
            typed = [a.replace(".", separator) for a in answers]
            lu = Lu(wine, program)
            lu.run(worked_answers(typed[:7]) + [(ANOTHER, "sim"), (ELEMENT, typed[8]),
                                                (ELEMENT, typed[9]), (ANOTHER, "nao")])
            expected = wine.console_run(["--decimal-separator", separator],
                                        "\n".join(typed) + "\n")[0]
            check_equal(lu.report(), expected, f"report with {separator!r} for {setting!r}")
            check_equal(f"1{separator}5" in "".join(expected), True, f"reals with {separator!r}")
            check_equal(lu.close(), 0, "exit status")
    finally:
        wine.set_decimal_setting(None)

RECALL_HINT = ("Seta para cima: a resposta dada aqui na última execução (seta para baixo: o "
               "texto de antes). F2: as respostas seguintes da última execução, até onde ela "
               "parou.")


def order_prompt_tooltip(lu, wine):
    """The order prompt's tooltip, where the mouse rests on its box; the prompt then cancelled."""
    lu.click("Executar")
    x_window = lu.dialog(ORDER)
    box = wait_for(lambda: wine.window(ORDER), "the order prompt's texts")
    edit = lu.control("Edit", box)
    x, y = edit["rect"][0] - box["origin"][0] + 20, edit["rect"][1] - box["origin"][1] + 5
    lu.desktop.xdotool("mousemove", "--window", str(x_window), str(x), str(y), "sleep", "0.3",
                       "mousemove_relative", "2", "2")  # the mouse resting on the edit box
    tip = wait_for(lambda: next((w for w in wine.windows() if w["class"] == "tooltips_class32"),
                                None), "the prompt's tooltip")
    lu.keys("Escape")
    lu.wait_closed(x_window, ORDER)
    lu.error_box()
    return tip["text"]


def recall_keys_in_the_tooltip(lu, wine):
    """The prompt's tooltip: the whole caption, and the recall keys only once there is something
    to recall (the cancelled first run's answer)."""
    check_equal(order_prompt_tooltip(lu, wine), ORDER.strip(),
                "the tooltip of the first run tells the caption alone")
    check_equal(order_prompt_tooltip(lu, wine), ORDER.strip() + "\r\n" + RECALL_HINT,
                "the tooltip of the next run tells the caption and the recall keys")


def copied_answers_pasted_back(lu, wine):
    """Copiar respostas puts the last run's answers on the clipboard as a block; pasted into the
    first prompt of a new run, they give the same report."""
    answers = WORKED_ANSWERS + ["sim", "1", "2", "3", "nao"]
    lu.click("Limpar")
    lu.run(worked_answers(WORKED_ANSWERS) + [(ANOTHER, "sim"), (ELEMENT, "1"), (ELEMENT, "2"),
                                             (ELEMENT, "3"), (ANOTHER, "nao")])
    report = lu.report()
    check_equal(report, wine.console_report(answers), "the typed run")
    lu.context_menu("r")  # Copiar respostas
    copied = wait_for(lambda: wine.clipboard_text(), "the copied answers")
    check_equal(copied.split("\r\n"), answers + [""], "the answers one a line, CR LF")
    lu.click("Limpar")
    lu.click("Executar")
    x_window = lu.dialog(ORDER)
    lu.keys("ctrl+v")
    lu.wait_closed(x_window, ORDER)
    lu.wait_for_report(report, "the same report from the pasted answers")
    check_no_prompt_open(lu)
    # A last answer with spaces, typed: "4 " that ends in Matriz Singular, " x" whose message
    # quotes it. Pasted back, the same report and the same message.
    for typed in (["2", "1", "2", "2", "4 "], ["2", "1", " x"]):
        lu.click("Limpar")
        lu.run(worked_answers(typed))
        message = lu.error_box()[1] if typed[-1] == " x" else None
        report = lu.report()
        wine.set_clipboard("")
        lu.context_menu("r")  # Copiar respostas
        copied = wait_for(lambda: wine.clipboard_text(), "the copied answers")
        lu.click("Limpar")
        lu.click("Executar")
        x_window = lu.dialog(ORDER)
        lu.keys("ctrl+v")
        lu.wait_closed(x_window, ORDER)
        if message is not None:
            check_equal(lu.error_box()[1], message, f"the message of {copied!r}")
        lu.wait_for_report(report, f"the same report from {copied!r}")
        check_no_prompt_open(lu)


SAVE_CAPTION = "Salvar relatório"


def report_menu_and_save(lu, wine):
    """The report's context menu keeps the edit control's items (Select All and Copy tried);
    Salvar relatório (Ctrl+S) writes the report through the system's save dialog, UTF-8 with CR
    LF; a write that fails says so and changes nothing; Imprimir, with no printer under wine,
    gets the print dialog's own word."""
    lu.click("Limpar")
    lu.run(worked_answers(WORKED_ANSWERS), last=ANOTHER)
    lu.click("Edit")
    lu.keys("ctrl+End")
    wine.set_clipboard("nota ção\r\n")
    lu.keys("ctrl+v")
    text = lu.control("Edit")["text"]
    check_equal(text.endswith("nota ção\r\n"), True, "the pasted note")
    lu.context_menu("a")  # Select All
    wait_for(lambda: lu.control("Edit")["selection"] == [0, len(text)], "everything selected")
    lu.context_menu("c")  # Copy
    wait_for(lambda: wine.clipboard_text() == text, "the copied report")

    saved = wine.unix_path("C:\\lu-report-check.txt")
    if os.path.exists(saved):
        os.remove(saved)
    lu.keys("ctrl+s")
    x_window = lu.dialog(SAVE_CAPTION)
    box = wait_for(lambda: wine.window(SAVE_CAPTION), "the save dialog's texts")
    name = lu.control("Edit", box)["text"]
    check_equal(re.fullmatch(r"relatorio-lu-\d{8}-\d{6}\.txt", name) is not None, True,
                f"the proposed file name {name!r}")
    lu.keys("ctrl+a")
    lu.type("C:\\lu-report-check.txt")
    lu.keys("Return")
    lu.wait_closed(x_window, SAVE_CAPTION)
    wait_for(lambda: os.path.exists(saved), "the saved file")
    with open(saved, "rb") as file:
        check_equal(file.read(), text.encode("utf-8"), "the saved file's bytes")
    check_equal(b"\r\n" in text.encode() and "\n" not in text.replace("\r\n", ""), True,
                "CR LF line ends")
    os.remove(saved)

    remove_drive = wine.read_only_drive()
    try:
        lu.context_menu("s")
        x_window = lu.dialog(SAVE_CAPTION)
        lu.keys("ctrl+a")
        lu.type("R:\\lu.txt")
        lu.keys("Return")
        texts = lu.message_box(TITLE)
        check_equal(texts[0].startswith("O relatório não foi salvo em R:\\lu.txt:\n"), True,
                    f"the message of the failed write {texts}")
    finally:
        remove_drive()
    check_equal(lu.control("Edit")["text"], text, "the report as it was")

    lu.context_menu("i")
    texts = lu.message_box("Print")
    check_equal("install a printer" in " ".join(texts), True, f"wine's print dialog: {texts}")
    check_equal(lu.control("Edit")["text"], text, "the report as it was")


def within(inner, outer):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2]
            and inner[3] <= outer[3])


def check_controls_within(lu, about):
    """The client area within the work area and every control whole within the client area; the
    client area of the window as it is shown."""
    main = lu.refresh()
    client = [main["origin"][0], main["origin"][1], main["origin"][0] + main["client"][2],
              main["origin"][1] + main["client"][3]]
    check_equal(within(client, main["work"]), True,
                f"{about}: the client area {client} in the work area {main['work']}")
    for text in ("Edit", "Limpar", "Executar"):
        rect = lu.control(text, main)["rect"]
        check_equal(within(rect, client), True, f"{about}: {text} {rect} in the client {client}")
    return client


def small_screen_at(dpi):
    """On a 1024 x 600 screen at this resolution the window is cut to the screen, its buttons
    whole in it, and a run typed through them gives lu-console's report."""
    def session(wine, program):
        try:
            wine.set_screen_dpi(dpi)
            lu = Lu(wine, program)
            check_controls_within(lu, f"1024 x 600 at {dpi} dpi")
            lu.click("Limpar")
            lu.run(worked_answers(WORKED_ANSWERS), last=ANOTHER)
            check_equal(lu.report(), wine.console_report(WORKED_ANSWERS), "lu-console's report")
            check_equal(lu.close(), 0, "exit status")
        finally:
            wine.set_screen_dpi(None)
    session.__name__ = f"small_screen_at_{dpi}_dpi"
    session.screen = ("1024x600", 0)
    return session


def screen_at_192_dpi(wine, program):
    """At 192 dpi the designed window is larger than the 1280 x 1024 screen: the window is first
    shown within the work area, the report area is cut to the client area, and after a typed run
    the caret's line and the last report line above it are in view."""
    try:
        wine.set_screen_dpi(192)
        lu = Lu(wine, program)
        client = check_controls_within(lu, "192 dpi")
        memo = lu.control("Edit")
        check_equal(size(client)[1] < 1024 < 597 * 2, True, f"the client area {client} cut")
        lu.run(worked_answers(WORKED_ANSWERS), last=ANOTHER)
        check_equal(lu.report(), wine.console_report(WORKED_ANSWERS), "lu-console's report")
        lu.keys("shift+Tab", "shift+Tab")  # back into the report: the caret after its last line
        main = wait_for(lambda: (lambda m: m["focus"] == memo["hwnd"] and m)(lu.refresh()),
                        "the focus in the report")
        caret, height = main["caret"], size(lu.control("Edit", main)["client"])[1]
        check_equal((main["caretWindow"], caret[1] >= caret[3] - caret[1], caret[3] <= height),
                    (memo["hwnd"], True, True),
                    f"the caret {caret} and the line above it within the report's {height} pixels")
        check_equal(lu.close(), 0, "exit status")
    finally:
        wine.set_screen_dpi(None)


def in_a_started_program(case):
    """A case that operates a Lu.exe started for it, which then closes with status 0."""
    def session(wine, program):
        lu = Lu(wine, program)
        lu = case(lu, wine) or lu  # a case that ends the program starts it again
        check_equal(lu.close(), 0, "exit status")
    session.__name__ = case.__name__
    return session


def scenario_session(name):
    """A case that replays the scenario in a Lu.exe of the locale its reals are written for."""
    locale = "pt_BR.UTF-8" if scenarios.load(name).get("separator") == "," else "C.UTF-8"

    def session(wine, program):
        lu = Lu(wine, program, locale=locale)
        scenarios.replay(Hands(lu, wine), name)
        check_equal(lu.close(), 0, "exit status")
    session.__name__ = name
    return session


def all_cases():
    """Every case, as a function of the prefix's programs and Lu.exe, in the order they run."""
    cases = [start_of_session, cancelled_prompt, typed_text_then_run, limpar, long_answer,
             ansi_code_page, undo_keeps_program_lines, escape_in_report, focus_back_in_report,
             surrogate_pair_at_the_cut, close_requests_during_a_run, accessible_names,
             report_menu_and_save, recall_keys_in_the_tooltip, copied_answers_pasted_back]
    return ([in_a_started_program(case) for case in cases] +
            [scenario_session(name) for name in scenarios.names()] +
            [separator_outside_the_code_page, screen_at_192_dpi, small_screen_at(120),
             small_screen_at(144)])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true", help="name the cases and run none")
    parser.add_argument("arguments", nargs="*",
                        metavar="WINE LU_EXE WINDOW_TEXTS_EXE LU_CONSOLE_EXE [CASE...]")
    args = parser.parse_args()
    cases = all_cases()
    if args.list:
        print("\n".join(case.__name__ for case in cases))
        return 0
    if len(args.arguments) < 4:
        parser.error("wine, Lu.exe, window_texts.exe and lu-console.exe are needed")
    (wine_command, program, window_texts, console), chosen = args.arguments[:4], args.arguments[4:]
    unknown = set(chosen) - {case.__name__ for case in cases}
    if unknown:
        parser.error(f"no such case: {', '.join(sorted(unknown))}")
    failures = 0
    cases = [case for case in cases if not chosen or case.__name__ in chosen]
    # The cases in turn on a desktop of the size they ask for (screen, panel), by default the
    # Desktop's own.
    for screen, on_this_screen in itertools.groupby(cases, lambda c: getattr(c, "screen", ())):
        failures += run_cases(list(on_this_screen), Desktop(*screen),
                              (wine_command, window_texts, console), program)
    return 1 if failures else 0


def run_cases(cases, desktop, wine_programs, program):
    """Runs the cases on the desktop, telling PASS or FAIL of each; the number that failed."""
    failures = 0
    with desktop:
        wine = Wine(desktop, *wine_programs)
        wine.wait_until_idle()  # a server of another desktop, ending
        for case in cases:
            start = time.monotonic()
            try:
                case(wine, program)
                print(f"PASS {case.__name__} ({time.monotonic() - start:.1f} s)", flush=True)
            except Exception:
                failures += 1
                print(f"FAIL {case.__name__}\n{traceback.format_exc()}", flush=True)
                wine.kill_programs()  # a dialog may be left open: the next case starts afresh
                wine.wait_until_idle()
        wine.kill_programs()
        wine.wait_until_idle()
    return failures


if __name__ == "__main__":
    sys.exit(main())
