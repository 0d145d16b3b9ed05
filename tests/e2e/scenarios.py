"""The end-to-end scenarios of tests/golden/scenarios (their format: tests/golden/README.md),
replayed in a window program through a driver's hands: the clicks, keys, clipboard and readings
that driver makes from outside the program."""
import json
import time
from pathlib import Path

GOLDEN = Path(__file__).resolve().parent.parent / "golden"
FOLDER = GOLDEN / "scenarios"
TITLE = "Lu"  # the error box's caption: the executable's file name
ORDER = " Forneca o numero de equacoes , tal que 0 < n < 51 "
# The prompts' captions by the data's names for them.
CAPTIONS = {"n": ORDER, "a": "a[i,j]", "b": "b[i]", "more": "Outro vetor B"}
# The data's key names as xdotool presses them.
KEYS = {"Enter": "Return", "Esc": "Escape", "Up": "Up", "Down": "Down", "F2": "F2",
        "Ctrl+V": "ctrl+v", "Shift+Insert": "shift+Insert"}


def names():
    """Every scenario's name, in the order they are replayed."""
    return sorted(path.stem for path in FOLDER.glob("*.json"))


def load(name):
    return json.loads((FOLDER / f"{name}.json").read_text(encoding="utf-8"))


def check_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}:\n  expected {expected!r}\n  actual   {actual!r}")


def text_of(value):
    """A text of the data: as it is, or {"file": NAME}, the bytes of a file beside the scenarios."""
    if isinstance(value, dict):
        return (FOLDER / value["file"]).read_bytes().decode("utf-8")
    return value


def expected_run(hands, run, separator):
    """What lu-console prints for a run of the data: its report and its message (or None)."""
    if isinstance(run, dict) and "golden" in run:
        return (GOLDEN / f"{run['golden']}.report").read_bytes().decode("utf-8"), None
    if not isinstance(run, list):
        return hands.console(["--cells", "--decimal-separator", separator], text_of(run))
    return hands.console(["--decimal-separator", separator], "".join(a + "\n" for a in run))


def holds_in_a_row(lines, wanted):
    return any(lines[i:i + len(wanted)] == wanted for i in range(len(lines) - len(wanted) + 1))


class Replay:
    """One scenario's steps, in turn, through the hands."""

    def __init__(self, hands, scenario):
        self.hands = hands
        self.separator = scenario.get("separator", ".")
        self.steps = scenario["steps"]
        self.messages = []  # the error boxes' texts since the last Limpar
        self.left_open = None  # (prompt, handle) of a prompt a "press" step left open
        self.shown = None  # the report as last read, until the next step that acts

    def run(self):
        for number, step in enumerate(self.steps, 1):
            if step[0] not in ("report", "lines"):
                self.shown = None
            try:
                getattr(self, "step_" + step[0].lower())(*step[1:])
            except AssertionError as failure:
                raise AssertionError(f"step {number} {json.dumps(step)[:120]}: {failure}") from None

    def step_executar(self):
        self.hands.click("Executar")

    def step_limpar(self):
        self.hands.click("Limpar")
        self.messages = []

    def prompt(self, prompt):
        """The prompt left open, or the next one, which must be of this kind."""
        if self.left_open and self.left_open[0] == prompt:
            handle, self.left_open = self.left_open[1], None
            return handle
        return self.hands.prompt(prompt)

    def step_type(self, prompt, *texts):
        for text in texts:
            handle = self.prompt(prompt)
            if text:
                self.hands.type(text)
            self.hands.key(KEYS["Enter"])
            self.hands.closed(handle, prompt)

    def step_press(self, prompt, *items):
        handle = self.prompt(prompt)
        for item in items:
            if item == "open":
                time.sleep(0.5)
                check_equal(self.hands.is_open(handle, prompt), True, f"the prompt '{prompt}' open")
                self.left_open = (prompt, handle)
                return
            if isinstance(item, str):
                self.hands.key(KEYS[item])
            elif "type" in item:
                self.hands.type(item["type"])
            elif "clipboard" in item:
                self.hands.set_clipboard(text_of(item["clipboard"]))
            elif "shows" in item:
                self.check_box(prompt, item)
            elif "prompt" in item:
                shown = self.hands.prompt_text(prompt)
                if shown is not None:  # a driver that can read it
                    check_equal(shown, item["prompt"], "the prompt's text")
        self.hands.closed(handle, prompt)

    def check_box(self, prompt, item):
        """The open prompt's box: its text and, where asked, the whole of it selected."""
        box = self.hands.box(prompt, item["shows"])
        if box is None:  # a driver that cannot read the box
            return
        text, selection = box
        check_equal(text, item["shows"], "the prompt's box")
        if "selected" in item and selection is not None:
            length = len(text.encode("utf-16-le")) // 2
            check_equal(selection == [0, length], item["selected"], f"selected ({selection})")

    def step_error(self, message):
        shown = self.hands.error_box()
        check_equal(shown, message, "the error box's text")
        self.messages.append(shown)

    def step_report(self, *runs):
        expected = [expected_run(self.hands, run, self.separator) for run in runs]
        report = "".join(report for report, _ in expected)
        deadline = time.monotonic() + 30  # a run answered by a block ends by itself
        while self.report() != report and time.monotonic() < deadline:
            time.sleep(0.1)
            self.shown = None
        check_equal(self.report(), report,
                    "the report: lu-console's for " + json.dumps(runs)[:200])
        check_equal(self.messages, [error for _, error in expected if error is not None],
                    "the error boxes since Limpar: lu-console's messages")

    def step_ended(self):
        shown = [prompt for prompt in CAPTIONS if self.hands.prompt_shown(prompt)]
        check_equal(shown, [], "prompts open after the run's end")

    def report(self):
        if self.shown is None:
            self.shown = self.hands.report()
        return self.shown

    def step_lines(self, *lines):
        report = self.report().split("\n")
        check_equal(holds_in_a_row(report, list(lines)), True, f"these lines in a row in {report}")


def replay(hands, name):
    Replay(hands, load(name)).run()
