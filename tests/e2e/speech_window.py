#!/usr/bin/env python3
"""End-to-end: what the Orca screen reader says while the window program is used with the
keyboard alone, as Orca's debug file has it.

    speech_window.py PATH/TO/Lu SCENARIO        SCENARIO: two-by-two, errors or refused-order

The script runs itself again under dbus-run-session, so that Orca, the accessibility bus and the
program have a D-Bus session of their own; Orca speaks through speech-dispatcher and espeak-ng
to ALSA's null device. Orca runs once per user at a time: the script waits for any other Orca to
end, and never replaces it.
"""
import os
import re
import signal
import subprocess
import sys
import threading
import time
import tty

from desktop import Desktop, Program, wait_for
from scenarios import CAPTIONS, ORDER, check_equal

ORDER_NAME = "n: a ordem do sistema, de 1 a 50"
ANOTHER_NAME = "Outro vetor B: SIM resolve para outro vetor B"
HINT = "Seta para cima: a resposta da última execução; F2: as seguintes."
OWN_BUS = "LU_SPEECH_TEST_BUS"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?$")
SETTLE = 1.0  # what Orca says of a prompt after its name (a description) comes within this
SPEECH_TIMEOUT = 30.0  # Orca lags behind a loaded machine; the wait ends as soon as it speaks


def coefficient_name(i, j):
    return f"a[{i},{j}]: linha {i}, coluna {j} da matriz A"


def element_name(i, n):
    return f"b[{i}]: elemento {i} de {n} do vetor B"


class Orca:
    """Orca on the desktop, for the life of a `with` block, and what it has said."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.home = desktop.home
        self.lines = []  # of the debug output so far
        self.lock = threading.Lock()

    def __enter__(self):
        env = self.desktop.env
        env["XDG_RUNTIME_DIR"] = self.home
        with open(os.path.join(self.home, ".asoundrc"), "w", encoding="utf-8") as f:
            f.write("pcm.!default { type null }\n")
        config = os.path.join(self.home, ".config", "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as f:
            f.write('AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n')
        wait_for(lambda: not other_orcas(), "another Orca of this user to end", seconds=600)
        # The debug file is a terminal, which Orca writes a line at a time, where it would keep a
        # file's last lines until it ends.
        self.terminal, self.debug_file = os.openpty()
        tty.setraw(self.debug_file)
        threading.Thread(target=self.read_debug_output, daemon=True).start()
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(self.debug_file), "-u",
             os.path.join(self.home, "orca")], env=env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        wait_for(lambda: "Screen reader on." in self.said(), "Orca to start")
        # The program's accessibility is on with Orca; this spares it the bus's status query.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.debug_file)  # which ends the reading of the terminal
        os.close(self.terminal)
        pid_file = os.path.join(self.home, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        try:
            with open(pid_file, encoding="utf-8") as f:
                os.kill(int(f.read().split()[0]), signal.SIGTERM)
        except (OSError, ValueError, IndexError):
            pass

    def read_debug_output(self):
        pending = b""
        while True:
            try:
                data = os.read(self.terminal, 65536)
            except OSError:  # closed
                return
            if not data:
                return
            *lines, pending = (pending + data).split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace") for line in lines)

    def said(self):
        """Every utterance so far, in order."""
        with self.lock:
            return [m.group(1) for line in self.lines if (m := SPEECH.search(line))]

    def until(self, condition, start):
        """The utterances from index start on, once one of them satisfies condition and Orca has
        had a moment more to finish what it says with it (or after a while, whatever was said)."""
        try:
            wait_for(lambda: any(condition(u) for u in self.said()[start:]), "Orca",
                     seconds=SPEECH_TIMEOUT)
        except AssertionError:
            pass
        time.sleep(SETTLE)
        return self.said()[start:]


def other_orcas():
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()


class Listener:
    """Operates the window with the keyboard and checks what Orca says at each step. A check that
    fails is kept and the scenario goes on, so that every check is seen."""

    def __init__(self, program, orca):
        self.program = program
        self.orca = orca
        self.hints = 0
        self.failures = []

    def check(self, actual, expected, what):
        try:
            check_equal(actual, expected, what)
        except AssertionError as failure:
            self.failures.append(str(failure))

    def keys(self, *keys):
        self.program.desktop.xdotool("key", "--delay", "60", *keys)

    def start_run(self):
        start = len(self.orca.said())
        self.keys("space")
        self.hints = 0
        return start

    def prompt(self, start, caption, name):
        """The prompt that opened after start: its caption spoken once, as the dialog's name (and
        not as the edit box's too), then the edit box's name, once."""
        heard = self.orca.until(lambda u: u.endswith(" text."), start)
        captions = sum(u.startswith(f"{caption} dialog") or u == f"{caption} text." for u in heard)
        self.check(captions, 1, f"the caption at '{name}'")
        self.check(heard.count(f"{name} text."), 1, f"the name '{name}'")
        self.hints += sum("F2" in u for u in heard)

    def answer(self, text):
        """Types an answer and Enter; where the next utterances start."""
        self.program.desktop.xdotool("type", "--delay", "60", "--", text)
        start = len(self.orca.said())
        self.keys("Return")
        return start

    def prompts(self, start, steps):
        """Each (caption, name, answer) in turn; where the utterances after the last start."""
        for caption, name, text in steps:
            self.prompt(start, caption, name)
            start = self.answer(text)
        return start

    def error(self, start, message):
        """The error box: its message spoken once; closed with Enter."""
        heard = self.orca.until(lambda u: u.startswith("OK push button"), start)
        self.check(sum(message in u for u in heard), 1, f"the error box's '{message}'")
        start = len(self.orca.said())
        self.keys("Return")
        return start

    def end(self, start, announcement, hints):
        """Back on Executar: the end of the run told; the recall keys told `hints` times."""
        heard = self.orca.until(lambda u: u.startswith("Execução"), start)
        ends = [u.rstrip(".") for u in heard if u.startswith("Execução")]  # Orca ends it with "."
        self.check(ends, [announcement.rstrip(".")], "the end of the run")
        self.check(self.hints, hints, "how often the recall keys were told in the run")


def two_by_two_steps():
    a = CAPTIONS["a"]
    b = CAPTIONS["b"]
    return [(ORDER, ORDER_NAME, "2"),
            (a, coefficient_name(1, 1), "2"), (a, coefficient_name(1, 2), "0"),
            (a, coefficient_name(2, 1), "0"), (a, coefficient_name(2, 2), "4"),
            (b, element_name(1, 2), "2"), (b, element_name(2, 2), "12"),
            (CAPTIONS["more"], ANOTHER_NAME, "nao")]


def two_by_two(listener):
    """A 2 × 2 run, and the same again, which has something to recall: the keys told once."""
    roots = "Execução terminada. Raízes: x[1] = 1; x[2] = 3"
    for hints in [0, 1]:
        start = listener.prompts(listener.start_run(), two_by_two_steps())
        listener.end(start, roots, hints)


def errors(listener):
    """A bad coefficient, then a bad order in the next run, which has something to recall: each
    message spoken once, then the end of the run with it."""
    runs = [([(ORDER, ORDER_NAME, "1"), (CAPTIONS["a"], coefficient_name(1, 1), "abc")],
             "'abc' is not a valid floating point value.", 0),
            ([(ORDER, ORDER_NAME, "x")], "''x'' is not a valid integer value.", 1)]
    for steps, message, hints in runs:
        start = listener.prompts(listener.start_run(), steps)
        start = listener.error(start, message)
        listener.end(start, "Execução interrompida: " + message, hints)


def refused_order(listener):
    """0 and then 51 refused, each told at the prompt that asks again."""
    start = listener.prompts(listener.start_run(), [
        (ORDER, ORDER_NAME, "0"), (ORDER, "0 recusado. " + ORDER_NAME, "51"),
        (ORDER, "51 recusado. " + ORDER_NAME, "1"), (CAPTIONS["a"], coefficient_name(1, 1), "5"),
        (CAPTIONS["b"], element_name(1, 1), "10"), (CAPTIONS["more"], ANOTHER_NAME, "")])
    listener.end(start, "Execução terminada. Raízes: x[1] = 2", 0)


SCENARIOS = {"two-by-two": two_by_two, "errors": errors, "refused-order": refused_order}


def main():
    if os.environ.get(OWN_BUS) != "1":
        os.environ[OWN_BUS] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    binary, scenario = sys.argv[1], sys.argv[2]
    with Desktop() as desktop, Orca(desktop) as orca:
        program = Program(desktop, binary)
        listener = Listener(program, orca)
        wait_for(lambda: "Relatorio text." in orca.said(), "Orca to say the report area")
        start = len(orca.said())
        listener.keys("Tab", "Tab")
        orca.until(lambda u: u.startswith("Executar push button"), start)
        try:
            SCENARIOS[scenario](listener)
        finally:
            print("What Orca said:", *orca.said(), sep="\n")
            if listener.failures:
                program.process.kill()
        if not listener.failures:
            listener.check(program.close(), 0, "the program's exit status")
    if listener.failures:
        print(*listener.failures, sep="\n")
        sys.exit(1)
    print(f"{scenario}: every check held")


if __name__ == "__main__":
    main()
