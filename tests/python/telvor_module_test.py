"""The module telvor against telvor-render: the same samples bit for bit, the same pixels and
files, and the same messages; wrong input raises telvor.Error and changes nothing.

Run by CTest with the module's folder on PYTHONPATH and TELVOR_RENDER naming telvor-render."""

import os
import random
import struct
import subprocess
import tempfile
import unittest

import numpy
import telvor

RENDER = os.environ["TELVOR_RENDER"]


def render(*args, check=True):
    run = subprocess.run([RENDER, *args], capture_output=True)
    if check and run.returncode != 0:
        raise AssertionError(f"telvor-render {args}: {run.stderr.decode()}")
    return run


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def point_args(points):
    return [f"{x},{y}" for x, y in points]


def x87_bytes(text):
    """The 10 bytes of the x87 extended value that glibc's %La printed as `text`."""
    sign = text.startswith("-")
    mantissa, exponent = text.lstrip("-")[2:].split("p")
    digits = mantissa.replace(".", "")
    significand = int(digits, 16) << (4 * (16 - len(digits)))
    if significand == 0:
        biased = 0
    else:
        # The first digit is the integer part: d.ddd * 2^p with 60 bits after the point.
        biased = int(exponent) + 3 + 16383
        while significand < 1 << 63:
            significand <<= 1
            biased -= 1
    return significand.to_bytes(8, "little") + ((sign << 15) | biased).to_bytes(2, "little")


def table_bytes(samples):
    """The 80 bits of every sample, without the padding of numpy's 16-byte long double."""
    return samples.view(numpy.uint8).reshape(-1, samples.dtype.itemsize)[:, :10].tobytes()


def bmp_pixels(path):
    """A 24-bit bottom-up BMP as rows of RGB bytes."""
    data = read_bytes(path)
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 24
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:][:width * 3]
        rows.append(numpy.frombuffer(row, numpy.uint8).reshape(width, 3)[:, ::-1])
    return numpy.stack(rows)


# Fields beyond the defaults, for the curves that read them.
FIELDS = {
    "cardinal": [{}, {"e1": "0.3"}, {"e1": "-2.5"}],
    "beta": [{}, {"e1": "2", "e2": "5"}],
    "piecewise-bezier": [{}, {"e1": "0.7"}],
    "b-spline": [{}, {"e3": "1"}, {"e3": "7"}, {"e3": "40"}],
}


class Samples(unittest.TestCase):
    def random_points(self, rng, count, spread):
        return [(rng.randint(-spread, 649 + spread), rng.randint(-spread, 441 + spread))
                for _ in range(count)]

    def test_every_curve_matches_the_render_tool_bit_for_bit(self):
        rng = random.Random(30)
        point_sets = [self.random_points(rng, n, s) for n, s in
                      [(2, 0), (4, 0), (7, 100), (15, 0), (41, 0), (41, 1000000)]]
        # Two points sharing x: the function graphs make no curve.
        point_sets.append([(100, 100), (200, 300), (100, 50), (400, 200)])
        compared = 0
        for name in telvor.curves:
            for points in point_sets:
                for fields in FIELDS.get(name, [{}]):
                    with self.subTest(curve=name, points=len(points), fields=fields):
                        args = [f"--{key}={value}" for key, value in fields.items()]
                        args = [part for arg in args for part in arg.split("=", 1)]
                        run = render("--samples", "--no-markers", "--curve", name, *args,
                                     *point_args(points), check=False)
                        try:
                            curve = telvor.Curve(name, points, **fields)
                        except telvor.Error as error:
                            self.assertEqual(run.returncode, 1)
                            self.assertEqual(run.stdout, b"")
                            self.assertEqual(str(error), run.stderr.decode().strip())
                            continue
                        # A curve too far out for pixels has its table; its drawing fails.
                        if run.returncode != 0:
                            self.assertEqual(run.stderr, b"Invalid floating point operation.\n")
                            self.assertRaises(telvor.Error, curve.pixels)
                        lines = run.stdout.decode().splitlines()
                        # A count below 0 is none, as 0 is.
                        segments = max(0, int(lines[0].split()[1]))
                        self.assertEqual(curve.segments, segments)
                        samples = curve.samples
                        self.assertEqual(samples.shape, (curve.segments, 101, 2))
                        self.assertEqual(samples.dtype, numpy.longdouble)
                        expected = b"".join(x87_bytes(v) for line in lines[1:]
                                            for v in line.split()[2:])
                        self.assertEqual(table_bytes(samples), expected)
                        compared += curve.segments
        self.assertGreater(compared, 0)

    def test_pixels_and_points_at_t_are_the_samples(self):
        curve = telvor.Curve("b-spline", [(10, 20), (300, 400), (600, 30), (200, 100)], e3="2")
        last = curve.segments
        self.assertGreater(last, 2)
        pixels = curve.pixels()
        self.assertEqual(pixels.shape, (last, 101, 2))
        # Ties to even, as the window rounds.
        self.assertTrue((pixels == numpy.rint(curve.samples).astype(numpy.int64)).all())
        self.assertEqual(table_bytes(curve.point_at(1.37)), table_bytes(curve.samples[1, 37]))
        self.assertEqual(table_bytes(curve.point_at(last)),
                         table_bytes(curve.samples[last - 1, 100]))
        for t in (-0.01, last + 0.01, float("nan")):
            with self.assertRaises(telvor.Error):
                curve.point_at(t)

    def test_a_curve_far_outside_rounds_to_no_pixels(self):
        # Degree 40 through x = 0..40, across the area to x = 648.
        curve = telvor.Curve("lagrange", [(i, (i % 2) * 2000000 - 1000000) for i in range(41)])
        with self.assertRaisesRegex(telvor.Error, r"^Invalid floating point operation\.$"):
            curve.pixels()

    def test_the_samples_are_read_only_and_kept(self):
        curve = telvor.Curve("bezier", [(0, 0), (100, 200), (300, 0)])
        self.assertIs(curve.samples, curve.samples)
        self.assertFalse(curve.samples.flags.writeable)
        with self.assertRaises(ValueError):
            curve.samples[0, 0, 0] = 1

    def test_points_from_numpy_and_from_a_point_set(self):
        points = [(0, 0), (100, 200), (300, 0), (320, 90)]
        expected = table_bytes(telvor.Curve("beta", points, e1="2").samples)
        for given in (numpy.array(points), numpy.array(points, dtype=numpy.float32),
                      telvor.PointSet(points, curve="bezier", e1="5")):
            with self.subTest(given=type(given)):
                self.assertEqual(table_bytes(telvor.Curve("beta", given, e1="2").samples),
                                 expected)


class Pictures(unittest.TestCase):
    SCENES = [
        dict(points=[(20, 30), (200, 400), (400, 50), (600, 300)], curve="bezier",
             polygon=True),
        dict(points=[(20, 30), (200, 400), (400, 50), (600, 300), (500, 420)],
             curve="b-spline", e3="2", compare=["lagrange", "cardinal"], construction=1.25,
             basis=True),
        dict(points=[(20, 30), (200, 400), (400, 50)], curve="cardinal", compare="all",
             markers=False),
        dict(points=[], curve=None),
    ]

    @staticmethod
    def render_args(scene):
        args = []
        if scene.get("curve"):
            args += ["--curve", scene["curve"]]
        for key in ("e1", "e2", "e3"):
            if key in scene:
                args += [f"--{key}", scene[key]]
        if scene.get("polygon"):
            args.append("--polygon")
        if scene.get("markers") is False:
            args.append("--no-markers")
        compare = scene.get("compare", ())
        if compare:
            args += ["--compare", compare if isinstance(compare, str) else ",".join(compare)]
        if "construction" in scene:
            args += ["--construction", str(scene["construction"])]
        if scene.get("basis"):
            args.append("--basis")
        return args + point_args(scene["points"])

    def test_pixels_and_files_are_the_render_tool_s(self):
        with tempfile.TemporaryDirectory() as folder:
            for number, scene in enumerate(self.SCENES):
                with self.subTest(scene=number):
                    picture = telvor.picture(**scene)
                    args = self.render_args(scene)
                    mine, theirs = (os.path.join(folder, name) for name in ("mine", "theirs"))
                    render("--out", theirs + ".bmp", *args)
                    expected = bmp_pixels(theirs + ".bmp")
                    self.assertEqual(picture.array.dtype, numpy.uint8)
                    self.assertEqual(picture.array.shape, expected.shape)
                    self.assertTrue((picture.array == expected).all())
                    for extension in (".bmp", ".png", ".svg", ".tex"):
                        render("--out", theirs + extension, *args)
                        picture.save(mine + extension)
                        self.assertEqual(read_bytes(mine + extension),
                                         read_bytes(theirs + extension), extension)
                    self.assertEqual(picture._repr_png_(), read_bytes(theirs + ".png"))
                    picture.save(mine + ".pdf")
                    self.assertTrue(read_bytes(mine + ".pdf").startswith(b"%PDF"))
                    render("--animate", theirs + ".gif", "--frames", "3", "--delay", "12", *args)
                    picture.save(mine + ".gif", frames=3, delay=12)
                    self.assertEqual(read_bytes(mine + ".gif"),
                                     read_bytes(theirs + ".gif"))

    def test_a_failing_redraw_raises_the_window_s_message(self):
        points = [(20, 30), (200, 400), (400, 50), (600, 300)]
        for fields, message in [({"e1": "abc"}, "Invalid variant type conversion."),
                                ({"e3": "41"}, "Degree must be a whole number from 0 to 40.")]:
            curve = "cardinal" if "e1" in fields else "b-spline"
            with self.subTest(fields=fields):
                with self.assertRaises(telvor.Error) as caught:
                    telvor.picture(points, curve=curve, **fields)
                self.assertEqual(str(caught.exception), message)
                run = render("--curve", curve, *[a for k, v in fields.items() for a in (f"--{k}", v)],
                             *point_args(points), check=False)
                self.assertEqual(run.stderr.decode().strip(), message)

    def test_views_out_of_range_are_refused(self):
        for views in [dict(construction=1000.01), dict(construction=-1), dict(compare=["nope"])]:
            with self.subTest(views=views), self.assertRaises(telvor.Error):
                telvor.picture([(1, 1), (5, 5)], curve="bezier", **views)


class BadInput(unittest.TestCase):
    """Every wrong value raises telvor.Error with its message and leaves nothing behind."""

    CASES = [
        ([(1, 2)] * 42, "more than 41 points."),
        ([(1, 2), (3, 1000001)], "points[1] lies outside -1000000..1000000."),
        ([(1, 2), (-2000000, 3)], "points[1] lies outside -1000000..1000000."),
        ([(1, 2), (3, 2 ** 80)], "points[1] lies outside -1000000..1000000."),
        ([(1, 2), ("3", 4)], "points[1] is not two whole numbers."),
        ([(1, 2), (3.5, 4)], "points[1] is not two whole numbers."),
        ([(1, 2), (3, 4, 5)], "points[1] is not two whole numbers."),
        ([(1, 2), None], "points[1] is not two whole numbers."),
    ]

    def test_wrong_points(self):
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "kept.tvr")
            telvor.write_points(target, [(7, 8)])
            kept = read_bytes(target)
            for points, message in self.CASES:
                for call in (lambda: telvor.Curve("bezier", points),
                             lambda: telvor.picture(points),
                             lambda: telvor.PointSet(points),
                             lambda: telvor.write_points(target, points),
                             lambda: telvor.write_points(os.path.join(folder, "new.tvr"),
                                                         points)):
                    with self.subTest(points=points), self.assertRaises(telvor.Error) as caught:
                        call()
                    self.assertEqual(str(caught.exception), message)
            self.assertEqual(read_bytes(target), kept)
            self.assertEqual(sorted(os.listdir(folder)), ["kept.tvr"])

    def test_a_point_set_keeps_its_values_when_a_wrong_one_is_set(self):
        points = telvor.PointSet([(1, 2), (3, 4)], curve="beta", e1="2")
        for attribute, value in [("points", [(1, 2)] * 42), ("points", [(0, 1e7)]),
                                 ("curve", "nope")]:
            with self.subTest(attribute=attribute), self.assertRaises(telvor.Error):
                setattr(points, attribute, value)
        self.assertEqual(points, telvor.PointSet([(1, 2), (3, 4)], curve="beta", e1="2"))

    def test_wrong_fields_and_names(self):
        points = [(20, 30), (200, 400), (400, 50), (600, 300)]
        for call, message in [
            (lambda: telvor.Curve("cardinal", points, e1="1,5"), "Invalid variant type conversion."),
            (lambda: telvor.Curve("beta", points, e2=""), "Invalid variant type conversion."),
            (lambda: telvor.Curve("b-spline", points, e3="-1"),
             "Degree must be a whole number from 0 to 40."),
            (lambda: telvor.Curve("spiral", points), "unknown curve 'spiral'"),
        ]:
            with self.assertRaises(telvor.Error) as caught:
                call()
            self.assertEqual(str(caught.exception), message)

    def test_unwritable_files_leave_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            picture = telvor.picture([(1, 1), (50, 70)], curve="bezier")
            missing = os.path.join(folder, "missing", "x")
            for extension in (".bmp", ".png", ".svg", ".pdf", ".tex", ".gif"):
                with self.subTest(extension=extension), self.assertRaises(telvor.Error) as caught:
                    picture.save(missing + extension)
                self.assertEqual(str(caught.exception), f"Cannot create file {missing}{extension}.")
            with self.assertRaises(telvor.Error):
                telvor.write_points(folder, [(1, 1)])
            animation = os.path.join(folder, "x.gif")
            for frames, delay in [(1, 5), (7902, 5), (3, 0), (3, 65536)]:
                with self.subTest(frames=frames, delay=delay), self.assertRaises(telvor.Error):
                    picture.save(animation, frames=frames, delay=delay)
            self.assertEqual(os.listdir(folder), [])


class PointSetFiles(unittest.TestCase):
    def test_written_as_the_render_tool_writes_and_read_back(self):
        with tempfile.TemporaryDirectory() as folder:
            mine, theirs = (os.path.join(folder, name) for name in ("mine.tvr", "theirs.tvr"))
            points = [(5, 6), (-7, 800), (640, 1)]
            telvor.write_points(mine, points, curve="cardinal", e1="0.5", polygon=True)
            render("--write-points", theirs, "--curve", "cardinal", "--e1", "0.5", "--polygon",
                   *point_args(points))
            self.assertEqual(read_bytes(mine), read_bytes(theirs))
            read = telvor.read_points(mine)
            self.assertEqual(read, telvor.PointSet(points, curve="cardinal", e1="0.5",
                                                    polygon=True))
            self.assertEqual(read.points, points)
            # A PointSet's values, with the options over them, as telvor-render's --points.
            picture = telvor.picture(read, e1="2", markers=False)
            render("--points", mine, "--e1", "2", "--no-markers", "--out", theirs + ".bmp")
            self.assertTrue((picture.array == bmp_pixels(theirs + ".bmp")).all())

    def test_bad_files_give_the_reader_s_message(self):
        with tempfile.TemporaryDirectory() as folder:
            contents = {
                "not-json.tvr": b"{",
                "too-many.tvr": b'{"format": "telvor-points", "version": 1, "points": ['
                                + b",".join([b"[1, 2]"] * 42) + b"]}",
                "far.tvr": b'{"format": "telvor-points", "version": 1, "points": [[1, 1e9]]}',
                "text.tvr": b'{"format": "telvor-points", "version": 1, "points": [["1", 2]]}',
                "field.tvr": b'{"format": "telvor-points", "version": 1, "points": [], "e1": 3}',
            }
            for name, data in contents.items():
                with open(os.path.join(folder, name), "wb") as file:
                    file.write(data)
            for name in [*contents, "missing.tvr", "."]:
                path = os.path.join(folder, name)
                with self.subTest(name=name), self.assertRaises(telvor.Error) as caught:
                    telvor.read_points(path)
                run = render("--points", path, check=False)
                self.assertEqual(run.returncode, 2)
                first_line = run.stderr.decode().splitlines()[0]
                self.assertEqual(f"telvor-render: {caught.exception}", first_line)


class Documentation(unittest.TestCase):
    def test_every_name_has_a_docstring(self):
        for name in ["Curve", "Picture", "PointSet", "Error", "picture", "read_points",
                     "write_points"]:
            value = getattr(telvor, name)
            self.assertTrue(value.__doc__ and len(value.__doc__) > 40, name)
            members = vars(value).items() if isinstance(value, type) else []
            for member, attribute in members:
                if not member.startswith("__") and callable(attribute) or \
                        isinstance(attribute, property):
                    self.assertTrue(attribute.__doc__, f"{name}.{member}")
        self.assertEqual(telvor.curves, ("lagrange", "newton", "bezier", "c2-spline",
                                         "cardinal", "beta", "b-spline", "piecewise-bezier"))


if __name__ == "__main__":
    unittest.main()
