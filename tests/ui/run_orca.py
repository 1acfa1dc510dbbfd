"""Runs Debian's Orca for a test: its debug log written line by line, so that the test can wait
for each utterance as it comes (Orca writes it in blocks of 8 KB), and without looking for other
Orcas of the user, whose buses this one never shares: another Orca of the same user, a desktop's
or a test's running beside it, would keep Orca from starting, and this one would keep a desktop's
Orca from starting.

Usage: run_orca.py ORCA_ARGUMENT...
"""

import builtins
import runpy
import sys

_open = builtins.open


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if mode == "w" and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
sys.argv = ["orca"] + sys.argv[1:]
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
# run_path hands back a copy of the script's names: the functions see the script's own.
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: None
sys.exit(main())
