"""Operating the program from outside, as a person would: an X server, a window manager, the
mouse, the keyboard and the clipboard. Nothing here reaches into the process."""
import os
import re
import shutil
import subprocess
import tempfile
import time

MAIN_CAPTION = "Resolucao de sistemas lineares por Fatoracao LU"
DESIGNED_CLIENT_WIDTH = 806
BUTTON_CENTRES = {"Limpar": (696, 40), "Executar": (696, 144)}  # designed pixels
MEMO_POINT = (280, 300)
EDIT_BOX_POINT = ("60", "40")  # inside the prompt dialog's edit box, in its pixels
# How long a wait for a window, a dialog or a copy may take: enough for a loaded machine of two
# processors, where a dialog has taken over 20 s to show. Only a failing wait lasts that long.
TIMEOUT = 60.0
# The last items of the report's context menu, after the text box's own, which Up from the top
# reaches from the last.
REPORT_MENU_ENDS_WITH = ["Salvar relatório…", "Imprimir…", "Copiar respostas", "Ver matrizes…"]
# A copy whose text does not come within this is made again: a key press can be lost under load.
COPY_WAIT = 20.0


def run(*command, env=None, check=True):
    return subprocess.run(command, env=env, check=check, text=True, capture_output=True).stdout


def wait_for(condition, what, seconds=TIMEOUT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class Desktop:
    """An Xvfb server with a window manager, for the life of a `with` block."""

    def __init__(self, screen="1280x1024", panel=0):
        """screen: its size in pixels; panel: the height of a panel along its bottom edge, which
        the work area leaves out (a taskbar)."""
        self.screen_size = screen
        self.panel = panel

    def __enter__(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.screen_size}x24",
             "-nolisten", "tcp"], pass_fds=[write_fd], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            display = pipe.readline().strip()
        self.env = dict(os.environ, DISPLAY=f":{display}")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.home = tempfile.mkdtemp(prefix="lu-e2e-")
        self.env["HOME"] = self.home
        if self.panel:
            self.reserve_panel()
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            wait_for(lambda: "openbox" in run("wmctrl", "-m", env=self.env, check=False).lower(),
                     "the window manager")
        except AssertionError:
            self.__exit__()  # no server left behind
            raise
        return self

    def reserve_panel(self):
        """The window manager's own configuration with a bottom margin the size of the panel."""
        with open("/etc/xdg/openbox/rc.xml", encoding="utf-8") as f:
            config = f.read()
        config = re.sub(r"(<margins>.*?<bottom>)0(</bottom>)", rf"\g<1>{self.panel}\g<2>",
                        config, count=1, flags=re.S)
        folder = os.path.join(self.home, ".config", "openbox")
        os.makedirs(folder)
        with open(os.path.join(folder, "rc.xml"), "w", encoding="utf-8") as f:
            f.write(config)

    def __exit__(self, *exc):
        self.wm.terminate()
        self.xvfb.terminate()
        self.wm.wait()
        self.xvfb.wait()
        shutil.rmtree(self.home, ignore_errors=True)

    def xdotool(self, *args, check=True):
        return run("xdotool", *args, env=self.env, check=check)

    def windows(self, caption):
        pattern = "^" + re.escape(caption) + "$"
        out = self.xdotool("search", "--onlyvisible", "--name", pattern, check=False)
        return [int(w) for w in out.split()]

    def clipboard(self):
        return run("xclip", "-o", "-selection", "clipboard", env=self.env, check=False)

    def copy(self, keys, what, attempts=3):
        """What the keys, pressed in the focused window, put on the clipboard: pressed again when
        nothing comes within a while."""
        for attempt in range(attempts):
            self.set_clipboard("")
            self.xdotool("key", *keys)
            try:
                return wait_for(self.clipboard, what, COPY_WAIT)
            except AssertionError:
                if attempt == attempts - 1:
                    raise

    def set_clipboard(self, text, selection="clipboard"):
        # xclip stays behind to serve the selection: it must not hold our pipes open.
        subprocess.run(["xclip", "-i", "-selection", selection], env=self.env, check=True,
                       input=text, text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def screen_pixels(self):
        """The whole screen as it shows: (width, height, RGB bytes)."""
        xwd = subprocess.run(["xwd", "-silent", "-root"], env=self.env, check=True,
                             capture_output=True).stdout
        ppm = subprocess.run(["xwdtopnm"], input=xwd, check=True, capture_output=True).stdout
        # A binary PPM: "P6", width, height, maximum, each after white space, then the pixels.
        fields = ppm.split(maxsplit=4)
        return int(fields[1]), int(fields[2]), fields[4]

    def screenshot(self, window, path):
        xwd = subprocess.run(["xwd", "-silent", "-frame", "-id", str(window)], env=self.env,
                             check=True, capture_output=True).stdout
        pnm = subprocess.run(["xwdtopnm"], input=xwd, check=True, capture_output=True).stdout
        png = subprocess.run(["pnmtopng"], input=pnm, check=True, capture_output=True).stdout
        with open(path, "wb") as f:
            f.write(png)


class Program:
    """The window program running on a desktop, operated through its window and dialogs."""

    def __init__(self, desktop, binary, locale="C.UTF-8", scale=None):
        self.desktop = desktop
        env = dict(desktop.env, LC_ALL=locale, LANG=locale)
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.log = tempfile.TemporaryFile(mode="w+")  # read only when the exit status is wrong
        self.process = subprocess.Popen([binary], env=env, stdout=self.log, stderr=self.log)
        self.window = wait_for(lambda: next(iter(desktop.windows(MAIN_CAPTION)), None),
                               "the main window")
        self.answered = set()
        width = int(re.search(r"Geometry: (\d+)x",
                              desktop.xdotool("getwindowgeometry", str(self.window))).group(1))
        self.scale = width / DESIGNED_CLIENT_WIDTH

    def click_at(self, point):
        x, y = (round(c * self.scale) for c in point)
        self.desktop.xdotool("mousemove", "--window", str(self.window), str(x), str(y),
                             "click", "1")

    def click(self, button):
        self.click_at(BUTTON_CENTRES[button])

    def dialog(self, caption):
        """Waits for a dialog with this caption that was not answered before."""
        window = wait_for(lambda: next((w for w in self.desktop.windows(caption)
                                        if w not in self.answered), None), f"dialog '{caption}'")
        self.answered.add(window)
        self.desktop.xdotool("windowfocus", "--sync", str(window), check=False)
        return window

    def answer(self, caption, text):
        """Types text into the prompt dialog with this caption and presses Enter."""
        window = self.dialog(caption)
        if text:
            self.desktop.xdotool("type", "--delay", "2", "--", text)
        self.desktop.xdotool("key", "Return")
        self.wait_closed(window, caption)

    def paste_block(self, caption, block, middle_button=False, context_menu=False):
        """Pastes a block of answers into the prompt dialog with this caption, with Ctrl+V, the
        middle button or the edit box's context menu (its Paste by the key P); the block closes
        the dialog by itself. A block of None pastes what the clipboard holds."""
        if block is not None:
            self.desktop.set_clipboard(block, "primary" if middle_button else "clipboard")
        window = self.dialog(caption)
        if middle_button or context_menu:
            self.desktop.xdotool("mousemove", "--window", str(window), *EDIT_BOX_POINT, "click",
                                 "2" if middle_button else "3")
        if context_menu:
            time.sleep(0.3)  # the menu is up
            self.desktop.xdotool("key", "p")
        elif not middle_button:
            self.desktop.xdotool("key", "ctrl+v")
        self.wait_closed(window, caption)

    def wait_closed(self, window, caption, seconds=TIMEOUT):
        wait_for(lambda: window not in self.desktop.windows(caption), f"'{caption}' to close",
                 seconds)

    def error_box(self, title):
        """Reads the error box (caption and text) from the clipboard and closes it with OK."""
        window = self.dialog(title)
        copied = self.desktop.copy(["ctrl+c"], "the error box's text")
        self.desktop.xdotool("key", "Return")
        self.wait_closed(window, title)
        parts = [p.strip("\n") for p in copied.split("---------------------------")]
        parts = [p for p in parts if p]
        return parts[0], parts[1]

    def report_menu(self, item):
        """Chooses the item of the report's context menu by its name (REPORT_MENU_ENDS_WITH)."""
        self.desktop.xdotool("mousemove", "--window", str(self.window),
                             *(str(round(c * self.scale)) for c in MEMO_POINT), "click", "3")
        time.sleep(0.3)  # the menu is up
        ups = len(REPORT_MENU_ENDS_WITH) - REPORT_MENU_ENDS_WITH.index(item)
        self.desktop.xdotool("key", "--delay", "20", *["Up"] * ups, "Return")

    def type_into_report(self, text):
        self.click_at(MEMO_POINT)
        self.desktop.xdotool("type", "--delay", "2", "--", text)

    def report(self):
        """The whole text of the report area, through select-all and copy."""
        self.click_at(MEMO_POINT)
        return self.desktop.copy(["ctrl+a", "ctrl+c"], "the report on the clipboard")

    def screenshot(self, path):
        """The window with its frame, once the closed dialogs have been painted over."""
        time.sleep(0.5)
        self.desktop.screenshot(self.frame_window(), path)

    def geometry(self, window):
        """A window's absolute left and top, width and height, as the X server has them."""
        info = run("xwininfo", "-id", str(window), env=self.desktop.env)
        return tuple(int(re.search(rf"{field}:\s+(-?\d+)", info).group(1))
                     for field in ["Absolute upper-left X", "Absolute upper-left Y", "Width",
                                   "Height"])

    def client_size(self):
        return self.geometry(self.window)[2:]

    def frame_bottom(self):
        """The bottom edge of the window with its frame."""
        _, top, _, height = self.geometry(self.frame_window())
        return top + height

    def frame_window(self):
        """The window manager's frame: the ancestor of the window just below the root."""
        window = self.window
        while True:
            tree = run("xwininfo", "-tree", "-id", str(window), env=self.desktop.env)
            root = re.search(r"Root window id: (0x[0-9a-f]+)", tree).group(1)
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree).group(1)
            if parent == root:
                return window
            window = int(parent, 16)

    def close(self):
        """Closes the window with its close box; the exit status (the output on failure)."""
        run("wmctrl", "-i", "-c", hex(self.window), env=self.desktop.env)
        status = self.process.wait(timeout=TIMEOUT)
        if status != 0:
            self.log.seek(0)
            print(self.log.read()[-4000:])
        return status
