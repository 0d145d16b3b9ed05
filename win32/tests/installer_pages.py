#!/usr/bin/env python3
"""The installer's pages under wine on Xvfb, walked with real keys: in Portuguese on a Portuguese
system, in English on an English one and on one in a language it does not have (Turkish); the
last page starts Lu and shows the read-me; the box that offers to remove an installed Lu speaks
the system's language too.

    installer_pages.py WINE INSTALLER_EXE WINDOW_TEXTS_EXE
"""
import json
import os
import re
import subprocess
import sys

from operate_window import MAIN_CAPTION, Wine

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "e2e"))
from desktop import Desktop, wait_for  # noqa: E402

TARGET = "C:\\LuPages"
STARTING = 90.0  # seconds
PORTUGUESE = {
    "caption": "Instalação do Lu",
    "pages": ["Bem-vindo ao Instalador do Lu", "Acordo de Licença",
              "Escolha o Local da Instalação", "Escolha a Pasta do Menu Iniciar",
              "Completando a instalação do Lu"],
    "finish": ["&Executar o Lu", "&Mostrar o Leia-me", "&Concluir"],
    "installed": "O Lu já está instalado.",
}
ENGLISH = {
    "caption": "Lu Setup",
    "pages": ["Welcome to Lu Setup"],
    "installed": "Lu is already installed.",
}


def windows(wine):
    """The windows' texts, or none when window_texts.exe is held up (it can wait on a window that
    is being made), so that the caller asks again."""
    try:
        out = subprocess.run([wine.wine, wine.window_texts], env=wine.env, check=True,
                             capture_output=True, text=True, encoding="utf-8", timeout=15).stdout
    except subprocess.TimeoutExpired:
        return []
    return [json.loads(line) for line in out.splitlines() if line.strip()]


def texts(window):
    return [window["text"]] + [child["text"] for child in window["children"]]


class Installer:
    def __init__(self, wine, program, locale):
        self.wine = wine
        self.desktop = wine.desktop
        env = dict(wine.env, LC_ALL=locale, LANG=locale)
        self.process = subprocess.Popen([wine.wine, program, f"/D={TARGET}"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def window_showing(self, text, what):
        """The top-level window with TEXT as its caption or a child's text. The first window of
        a session waits for the prefix's programs to start too."""
        return wait_for(lambda: next((w for w in windows(self.wine) if text in texts(w)), None),
                        what, seconds=STARTING)

    def keys(self, caption, *keys):
        """Keys typed into the window with CAPTION (which some pages end with a space), made the
        active one first."""
        def x_window():
            pattern = "^" + re.escape(caption) + " *$"
            return self.desktop.xdotool("search", "--onlyvisible", "--name", pattern,
                                        check=False).split()[:1]
        x_window = wait_for(x_window, caption)[0]
        self.desktop.xdotool("windowactivate", "--sync", str(x_window), check=False)
        self.desktop.xdotool("key", "--delay", "50", *keys)

    def close(self):
        self.wine.kill_programs()
        self.process.wait(timeout=60)


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def install_in_portuguese(wine, program):
    """Every page in Portuguese, each passed with Enter; the last one's Enter (Concluir) starts Lu
    and opens the read-me, both offered and both ticked."""
    installer = Installer(wine, program, "pt_BR.UTF-8")
    caption = PORTUGUESE["caption"]
    for page in PORTUGUESE["pages"]:
        window = installer.window_showing(page, f"the page '{page}'")
        check(window["text"].rstrip() == caption,
              f"the installer's caption is '{window['text']}'")
        if page != PORTUGUESE["pages"][-1]:
            installer.keys(caption, "Return")
    finish = texts(window)
    for text in PORTUGUESE["finish"]:
        check(text in finish, f"the last page has no '{text}': {finish}")
    installer.keys(caption, "Return")
    wait_for(lambda: any(w["text"] == MAIN_CAPTION for w in windows(wine)),
             "Lu started by the last page", seconds=STARTING)
    wait_for(lambda: any(w["text"].startswith("README.txt") for w in windows(wine)),
             "the read-me shown by the last page", seconds=STARTING)
    installer.close()


def installed_box(wine, program, locale, language):
    """Run again, the installer offers to remove the installed Lu in the system's language."""
    installer = Installer(wine, program, locale)
    box = installer.window_showing(language["caption"], "the box about the installed Lu")
    check(any(t.startswith(language["installed"]) for t in texts(box)),
          f"the box about the installed Lu says {texts(box)}")
    installer.close()


def first_page_in_english(wine, program, locale):
    installer = Installer(wine, program, locale)
    window = installer.window_showing(ENGLISH["pages"][0], f"the first page in English ({locale})")
    check(window["text"].rstrip() == ENGLISH["caption"],
          f"the installer's caption is '{window['text']}'")
    installer.close()


def main():
    wine_command, program, window_texts = sys.argv[1:4]
    with Desktop() as desktop:
        wine = Wine(desktop, wine_command, window_texts, None)
        wine.wait_until_idle()
        wine.windows()  # the prefix made before the installer starts in it, not by both at once
        try:
            install_in_portuguese(wine, program)
            installed_box(wine, program, "pt_BR.UTF-8", PORTUGUESE)
            installed_box(wine, program, "C.UTF-8", ENGLISH)
            subprocess.run([wine_command, f"{TARGET}\\Uninstall.exe", "/S", f"_?={TARGET}"],
                           env=wine.env, check=True)
            first_page_in_english(wine, program, "C.UTF-8")
            first_page_in_english(wine, program, "tr_TR.UTF-8")
        finally:
            wine.kill_programs()
            wine.wait_until_idle()
    print("installer pages: Portuguese and English by the system's language, English for"
          " Turkish; the last page starts Lu and shows the read-me")


if __name__ == "__main__":
    sys.exit(main())
