#!/usr/bin/python3
"""Runs Orca with its debug output written line by line to the file $1.

Orca opens its debug file with Python's block buffering, so what it speaks
would reach the file only kilobytes later, or at its exit; the test waits on
each line as it comes. The other arguments go to Orca.
"""

import builtins
import runpy
import sys

debug_file = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return real_open(file, mode, 1, **kwargs)
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["/usr/bin/orca", f"--debug-file={debug_file}"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
