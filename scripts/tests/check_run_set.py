#!/usr/bin/env python3
"""The light package set (scripts/setup.sh run) builds and starts the window program.

It is part of the full set, and every Debian package that the program needs comes with it: the
packages holding the files that a configure of the window program with BUILD_TESTING=OFF and no
GoogleTest reads and runs, the headers that the program's objects include (the build's depfiles),
the libraries it loads, Qt's X11 platform plugin and what that loads, and a font that fontconfig
finds. "Comes with it" is: among the run set, its dependencies (Depends, Pre-Depends, as apt
resolves them) or the base system (Essential or Priority required, with their dependencies).

    check_run_set.py SOURCE_DIR BUILD_DIR PROGRAM
"""
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

source, build, program = (os.path.abspath(p) for p in sys.argv[1:4])
setup = os.path.join(source, "scripts", "setup.sh")
failures = []


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def package_list(*arguments):
    return run("bash", setup, "--list", *arguments).split()


run_set, full_set = package_list("run"), package_list()
if not set(run_set) <= set(full_set):
    failures.append(f"run set not in the full set: {sorted(set(run_set) - set(full_set))}")
if run("bash", setup, "--list", "run") == run("bash", setup, "--list"):
    failures.append("the run set is the full set")


def installed_packages():
    lines = run("dpkg-query", "-W", "-f=${Package}\t${Status}\t${Essential}\t${Priority}\n")
    for line in lines.splitlines():
        name, status, essential, priority = line.split("\t")
        if status == "install ok installed":
            yield name, essential == "yes" or priority == "required"


installed = dict(installed_packages())
not_installed = [p for p in run_set if p not in installed]
if not_installed:
    sys.exit(f"FAIL: the run set is not installed here: {not_installed}")


def closure(roots):
    """The packages that roots depend on, recursively, as apt resolves them among those here."""
    out = run("apt-cache", "depends", "--recurse", "--installed", "--no-recommends",
              "--no-suggests", "--no-conflicts", "--no-breaks", "--no-replaces",
              "--no-enhances", *roots)
    return {line.strip("<>").split(":")[0] for line in out.splitlines()
            if line and not line.startswith(" ")}


base = [name for name, is_base in installed.items() if is_base]
with_run_set = closure(run_set + base)


def owners(paths):
    """The packages owning each of paths (usr-merged or not), as {path: {package, ...}}."""
    def forms(path):
        result = set()
        for p in {path, os.path.realpath(path)}:
            result.add(p)
            if re.match(r"^/usr/(bin|sbin|lib|lib32|lib64)/", p):
                result.add(p[len("/usr"):])
            elif re.match(r"^/(bin|sbin|lib|lib32|lib64)/", p):
                result.add("/usr" + p)
        return result

    found = {}
    candidates = {path: forms(path) for path in paths}
    everything = sorted(set().union(*candidates.values())) if candidates else []
    owned = {}
    for start in range(0, len(everything), 500):
        result = subprocess.run(["dpkg-query", "-S", *everything[start:start + 500]],
                                capture_output=True, text=True)
        for line in result.stdout.splitlines():
            names, _, path = line.rpartition(": ")
            owned.setdefault(path, set()).update(n.split(":")[0] for n in names.split(", "))
    for path, forms_of_path in candidates.items():
        packages = set().union(*(owned.get(p, set()) for p in forms_of_path))
        if packages:
            found[path] = packages
    return found


def ours(path):
    return any(path.startswith(d + os.sep) for d in (source, build, tempfile.gettempdir()))


def require(what, paths):
    """Every owned file of paths comes with the run set."""
    for path, packages in sorted(owners([p for p in paths if not ours(p)]).items()):
        if not packages & with_run_set:
            failures.append(f"{what}: {path} is in {', '.join(sorted(packages))}, "
                            "which the run set does not bring")


# The configure of the window program without tests and without GoogleTest at hand.
with tempfile.TemporaryDirectory() as scratch:
    trace = os.path.join(scratch, "trace.json")
    configure = subprocess.run(
        ["cmake", "-S", source, "-B", os.path.join(scratch, "build"),
         "-DBUILD_TESTING=OFF", "-DLU_BUILD_GUI=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
         f"-DLU_GOOGLETEST_SOURCE_DIR={scratch}/no-googletest",
         "--trace-format=json-v1", f"--trace-redirect={trace}"],
        capture_output=True, text=True)
    if configure.returncode != 0:
        sys.exit("FAIL: the configure with BUILD_TESTING=OFF and no GoogleTest failed:\n"
                 + configure.stdout + configure.stderr)
    read = set()
    with open(trace) as lines:
        for line in lines:
            record = json.loads(line)
            if "file" in record:
                read.add(record["file"])
    cache = open(os.path.join(scratch, "build", "CMakeCache.txt")).read()
    # The compiler, the make program and the binary tools (other programs and libraries that
    # find modules look for, such as pkg-config and GLU, are optional to this configure).
    tools = {value for value in re.findall(r"^CMAKE_[A-Z_]+:FILEPATH=(/.+)$", cache, re.M)
             if os.path.isfile(value)}
require("the configure reads", read)
require("the build runs", tools | {run("sh", "-c", "command -v cmake").strip()})

# The headers that the program's objects include, from the compiler's depfiles.
headers = set()
depfiles = glob.glob(os.path.join(build, "qt", "CMakeFiles", "lu*.dir", "**", "*.d"),
                     recursive=True)
if not depfiles:
    failures.append(f"no depfiles of the program's objects under {build}/qt (Makefile build?)")
for depfile in depfiles:
    headers.update(p for p in open(depfile).read().replace("\\\n", " ").split()
                   if p.startswith("/"))
require("the program's objects include", headers)


def loaded(binary):
    out = run("ldd", binary)
    return {m.group(1) for m in re.finditer(r"=> (/\S+)", out)}


require("the program loads", loaded(program))
# Qt's X11 platform plugin, wherever the Qt packages put it.
search = subprocess.run(["dpkg-query", "-S", "*/qt6/plugins/platforms/libqxcb.so"],
                        capture_output=True, text=True)
xcb = [line.rpartition(": ")[2] for line in search.stdout.splitlines()]
if not xcb:
    failures.append("no X11 platform plugin libqxcb.so")
for plugin in xcb:
    require("the platform plugin", {plugin} | loaded(plugin))

fonts = run("fc-list", "--format=%{file}\n").split()
font_packages = set().union(*owners(fonts).values()) if fonts else set()
if not font_packages & with_run_set:
    failures.append("no font that fontconfig finds comes with the run set")

for failure in failures:
    print("FAIL:", failure)
print(f"run set: {len(run_set)} packages of {len(full_set)}; with their dependencies and the "
      f"base system {len(with_run_set)} packages; checked {len(read)} files read by the "
      f"configure, {len(headers)} headers, the libraries, the platform plugin and the fonts")
sys.exit(1 if failures else 0)
