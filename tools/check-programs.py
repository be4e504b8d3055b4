#!/usr/bin/python3
"""Every outside program the build, the tests and the scripts call comes from
a package that tools/install-deps.sh installs.

Finds the programs our files name: the commands of every shell script
(parsed by shfmt), the programs our CMake files look for or run, the ones the
CPack generators we use look for, and the ones our Python and JavaScript
start. Each must be a row of tools/programs.txt, or come from one of Debian's
Essential packages, which every Debian system has. Each row's package must
really ship the program: checked wherever the package is installed, and under
CI (where ./test has installed them) for every row of the purposes ./test
installed in this run: the arguments (test, windows, web), all of them when
none is given.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "tools", "programs.txt")

# Commands that run the command in their arguments.
WRAPPERS = {"exec", "command", "xargs", "timeout", "env", "sudo", "nice", "setsid", "nohup", "stdbuf"}
OPTIONS_WITH_VALUE = {"env": ("-u",), "timeout": ("-s", "-k"), "nice": ("-n",)}
# Where programs are looked up: the folders Debian's packages install to,
# whatever this machine adds before them (in /usr/local or a version manager's).
SYSTEM_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
# What ./test installs before all its stages: under CI each of their rows is
# checked (a run of some stages names the purposes it installed).
SUITE_PURPOSES = {"test", "windows", "web"}


def tracked_files():
    out = subprocess.run(["git", "-C", ROOT, "ls-files"], check=True, capture_output=True, text=True).stdout
    return out.split()


def read_table():
    """program -> (package, purposes, line number)"""
    rows = {}
    with open(TABLE, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) < 3:
                sys.exit(f"{TABLE}:{number}: a row is: program package purpose...")
            rows[line[0]] = (line[1], line[2:], number)
    return rows


def literal(word):
    """The text of a shell word made only of literal parts, else None."""
    text = ""
    for part in word.get("Parts", []):
        kind = part.get("Type")
        if kind == "Lit":
            text += part.get("Value", "")
        elif kind == "SglQuoted":
            text += part.get("Value", "")
        elif kind == "DblQuoted" and all(p.get("Type") == "Lit" for p in part.get("Parts", [])):
            text += "".join(p.get("Value", "") for p in part.get("Parts", []))
        else:
            return None
    return text


def called(args):
    """The program a command line runs, past the wrappers that run another."""
    words = [literal(a) for a in args]
    i = 0
    names = []
    while i < len(words):
        name = words[i]
        if name is None:
            return names
        names.append(name)
        if name not in WRAPPERS:
            return names
        i += 1
        # Skip the wrapper's options (with their values), assignments and durations.
        while i < len(words) and words[i] is not None and (
            words[i].startswith("-") or "=" in words[i] or re.fullmatch(r"[0-9.]+[smhd]?", words[i])
        ):
            i += 2 if words[i] in OPTIONS_WITH_VALUE.get(name, ()) else 1
    return names


def shell_names(path):
    """(commands called, functions defined) by a shell script."""
    with open(path, "rb") as f:
        source = f.read()
    tree = json.loads(subprocess.run(["shfmt", "-tojson"], input=source, check=True, capture_output=True).stdout)
    commands, functions = set(), set()

    def walk(node):
        if isinstance(node, dict):
            if node.get("Type") == "CallExpr" and node.get("Args"):
                commands.update(called(node["Args"]))
            loop = node.get("Loop") if node.get("Type") == "ForClause" else None
            if loop and loop.get("Type") == "WordIter":
                # for tool in a b c; do command -v "$tool" ...: each item is a program.
                body = source[node["DoPos"]["Offset"] : node["DonePos"]["Offset"]].decode()
                if re.search(r'command -v "?\$\{?' + loop["Name"]["Value"] + r'\b', body):
                    commands.update(w for w in map(literal, loop.get("Items", [])) if w)
            if node.get("Type") == "FuncDecl":
                functions.add(node["Name"]["Value"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(tree)
    return commands, functions


FIND_PROGRAM = re.compile(r"find_program\(\s*\w+\s+(?:NAMES\s+)?([^)]*)\)", re.S)
COMMAND = re.compile(r"\bCOMMAND\s+([A-Za-z][\w.+-]*)(?=\s)")
GENERATOR = re.compile(r"set\(\s*CPACK_GENERATOR\s+([^)]*)\)")
SPAWN_JS = re.compile(r"\b(?:spawn|spawnSync|execFile|execFileSync)\(\s*[\"']([^\"'$]+)[\"']")
SPAWN_PY = re.compile(r"\bsubprocess\.\w+\(\s*\[\s*[\"']([^\"']+)[\"']")
# A program named by its absolute path in a script's text.
ABSOLUTE = re.compile(r"[\"'](/usr/(?:s?bin|libexec)/[\w.+-]+)[\"']")


def find_program_names(text):
    names = set()
    for match in FIND_PROGRAM.finditer(text):
        for word in match.group(1).split():
            if word.isupper() or word.startswith("$") or "{" in word:
                break  # the options after the names
            names.add(word)
    return names


TARGET = re.compile(r"add_executable\(\s*([\w-]+)")
COMPILER = re.compile(r"set\(\s*CMAKE_\w+_COMPILER\s+([^\s)$]+)\s*\)")


def cmake_names(text):
    names = find_program_names(text)
    names.update(COMMAND.findall(text))
    names.update(COMPILER.findall(text))
    return names


def preset_names(path):
    """The generator's program, the compilers and the toolchain files the presets name."""
    with open(path, encoding="utf-8") as f:
        presets = json.load(f)
    names = set()
    for preset in presets.get("configurePresets", []):
        if preset.get("generator") == "Ninja":
            names.add("ninja")
        names.update(v for k, v in preset.get("cacheVariables", {}).items() if k.endswith("_COMPILER"))
        toolchain = preset.get("toolchainFile", "")
        if toolchain.startswith("/"):
            names.add(toolchain)
    return names


def cpack_names(generators):
    """What CMake's own CPack generators look for."""
    with tempfile.NamedTemporaryFile("w", suffix=".cmake") as script:
        script.write('message("${CMAKE_ROOT}")\n')
        script.flush()
        root = subprocess.run(["cmake", "-P", script.name], check=True, capture_output=True, text=True).stderr.strip()
    names = set()
    for generator in sorted(generators):
        module = os.path.join(root, "Modules", "Internal", "CPack", f"CPack{generator.title()}.cmake")
        if os.path.exists(module):
            with open(module, encoding="utf-8") as f:
                names |= find_program_names(f.read())
    return names


def locate(name):
    """The paths a program name stands for here: itself and where its links lead."""
    found = name if name.startswith("/") else shutil.which(name, path=SYSTEM_PATH)
    if not found or not os.path.exists(found):
        return []
    return [found, os.path.realpath(found)]


class Packages:
    """What dpkg knows, asked once: each path's packages, Essential and installed packages."""

    def __init__(self, names):
        self.paths = {name: locate(name) for name in names}
        # dpkg records a path as its package has it, with or without /usr.
        asked = sorted({c for paths in self.paths.values() for p in paths for c in (p, re.sub(r"^/usr/", "/", p))})
        self.owners = {}
        out = subprocess.run(["dpkg-query", "-S"] + asked, capture_output=True, text=True).stdout if asked else ""
        for line in out.splitlines():
            packages, _, path = line.partition(": ")
            self.owners.setdefault(path, set()).update(p.strip().split(":")[0] for p in packages.split(","))
        out = subprocess.run(
            ["dpkg-query", "-W", "-f=${Package} ${Essential} ${Status}\n"], check=True, capture_output=True, text=True
        ).stdout
        self.essential, self.installed = set(), set()
        for line in out.splitlines():
            package, essential, status = (line.split(" ", 2) + ["", ""])[:3]
            if essential == "yes":
                self.essential.add(package)
            if status == "install ok installed":
                self.installed.add(package)

    def of(self, name):
        found = set()
        for path in self.paths.get(name, []):
            for candidate in (path, re.sub(r"^/usr/", "/", path)):
                found |= self.owners.get(candidate, set())
        return found


def main():
    installed_purposes = set(sys.argv[1:]) or SUITE_PURPOSES
    unknown = installed_purposes - SUITE_PURPOSES
    if unknown:
        sys.exit(f"unknown purposes {', '.join(sorted(unknown))}: they are {', '.join(sorted(SUITE_PURPOSES))}")
    table = read_table()
    files = tracked_files()
    wanted = {}  # program -> first file naming it
    functions = set()
    targets = set()
    generators = set()

    def want(names, where):
        for name in names:
            wanted.setdefault(name, where)

    shell = [f for f in files if f.endswith(".sh") or f in ("run", "test", ".ci/run")]
    for f in shell:
        commands, defined = shell_names(os.path.join(ROOT, f))
        functions |= defined
        want(commands, f)
    for f in files:
        path = os.path.join(ROOT, f)
        if f.endswith(".cmake") or os.path.basename(f) == "CMakeLists.txt":
            text = open(path, encoding="utf-8").read()
            want(cmake_names(text), f)
            targets.update(TARGET.findall(text))
            for match in GENERATOR.finditer(text):
                generators.update(match.group(1).split())
        elif f.endswith((".mjs", ".js")):
            text = open(path, encoding="utf-8").read()
            want(SPAWN_JS.findall(text) + ABSOLUTE.findall(text), f)
        elif f.endswith(".py"):
            text = open(path, encoding="utf-8").read()
            want(SPAWN_PY.findall(text) + ABSOLUTE.findall(text), f)
    want(preset_names(os.path.join(ROOT, "CMakePresets.json")), "CMakePresets.json")
    want(cpack_names(generators), "CPack's generators " + " ".join(sorted(generators)))

    builtins = set(
        subprocess.run(["bash", "-c", "compgen -b; compgen -k"], check=True, capture_output=True, text=True).stdout.split()
    )
    dpkg = Packages(set(wanted) | set(table))
    problems = []
    for name, where in sorted(wanted.items()):
        if name in builtins or name in functions or name in targets:
            continue
        if "/" in name and not name.startswith("/"):
            # Our own scripts and built programs, run by their path.
            continue
        if name in table:
            continue
        packages = dpkg.of(name)
        if packages & dpkg.essential:
            continue
        if packages:
            problems.append(f"{name} (named in {where}): from {', '.join(sorted(packages))}, which is not in {os.path.relpath(TABLE, ROOT)}")
        else:
            problems.append(f"{name} (named in {where}): no package here has it, and it is not in {os.path.relpath(TABLE, ROOT)}")

    unchecked = []
    for name, (package, purposes, number) in sorted(table.items()):
        choices = [p for p in package.split("|") if p in dpkg.installed]
        if not choices:
            if set(purposes) & installed_purposes:
                unchecked.append(f"{name} ({package})")
        elif not dpkg.of(name) & set(choices):
            problems.append(f"{os.path.relpath(TABLE, ROOT)}:{number}: {' or '.join(choices)} does not ship {name}")
    if unchecked and os.environ.get("CI"):
        problems.append("not installed, so not checked: " + ", ".join(unchecked))

    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"programs: {len(wanted)} named, {len(table)} rows" + (f", {len(unchecked)} rows not installed here" if unchecked else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
