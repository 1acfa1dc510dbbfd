"""The cost of telvor.Curve against the construction alone in C++.

    cmake --build build --target telvor-bench telvor_python
    PYTHONPATH=build/src/python /usr/bin/python3 bench/python_curve_bench.py build/bench/telvor-bench

Times telvor.Curve("b-spline", 41 points, e3="40") with reading .samples, and the same
construction in telvor-bench (Construction/b-spline/degree40, the redraw's construction step on
the same points), and prints both with their ratio. Minimums of repetitions, for a shared machine.
"""

import json
import subprocess
import sys
import timeit

import telvor

# bench/scenes.cpp's spreadPoints(): 41 points across the area.
POINTS = [(12 + 15 * i, 20 + (i * 157) % 401) for i in range(41)]


def cpp_construction_us(bench):
    run = subprocess.run([bench, "--benchmark_filter=^Construction/b-spline/degree40$",
                          "--benchmark_format=json"], capture_output=True, check=True, text=True)
    rows = json.loads(run.stdout)["benchmarks"]
    return next(row["real_time"] for row in rows if row.get("aggregate_name") == "min")


def python_us(statement, number=20, repeat=9):
    return min(timeit.repeat(statement, number=number, repeat=repeat)) / number * 1e6


def main():
    bench = sys.argv[1]
    curve = telvor.Curve("b-spline", POINTS, e3="40")
    first = curve.samples
    # One copy: the table into the array on the first reading, the same array ever after.
    assert first is curve.samples and first.flags.owndata and first.flags.c_contiguous
    whole = python_us(lambda: telvor.Curve("b-spline", POINTS, e3="40").samples)
    built = python_us(lambda: telvor.Curve("b-spline", POINTS, e3="40"))
    # The first reading of fresh curves' samples, apart from their construction.
    curves = [telvor.Curve("b-spline", POINTS, e3="40") for _ in range(9 * 20)]
    fresh = iter(curves)
    copy = python_us(lambda: next(fresh).samples)
    cpp = cpp_construction_us(bench)
    print(f"telvor.Curve + .samples      {whole:9.1f} us")
    print(f"telvor.Curve alone           {built:9.1f} us")
    print(f".samples, the one copy       {copy:9.1f} us, "
          f"{first.nbytes} bytes, shape {first.shape}, {first.dtype}")
    print(f"C++ construction alone       {cpp:9.1f} us")
    print(f"ratio                        {whole / cpp:9.2f} (at most 1.5)")
    return 0 if whole <= 1.5 * cpp else 1


if __name__ == "__main__":
    sys.exit(main())
