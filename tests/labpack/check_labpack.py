"""Checks labpack against reference_formats: the same bytes for pack and encode,
the same progress lines, and unpack refusing a name that leaves its folder."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference_formats as ref  # noqa: E402

LABPACK = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def labpack(*args):
    return subprocess.run([LABPACK, *args], capture_output=True)


def mixed(size):
    out, x = bytearray(), 12345
    while len(out) < size:
        x = (x * 1103515245 + 12345) & 0x7FFFFFFF
        out += bytes([x >> 16 & 0xFF if x & 3 else 32, 97 + (x >> 8) % 26, 13, 10][: 1 + (x >> 4) % 4])
    return bytes(out[:size])


with tempfile.TemporaryDirectory() as work:
    def path(name):
        return os.path.join(work, name)

    def write(name, blob):
        with open(path(name), "wb") as f:
            f.write(blob)
        return path(name)

    def read(name):
        with open(path(name), "rb") as f:
            return f.read()

    inputs = {
        "abc": b"abc",
        "abracadabra": b"abracadabra",
        "values": bytes(range(256)) * 10,
        "a1000": b"a" * 1000,
        "mixed": mixed(250000),
    }
    for name, data in inputs.items():
        write(name, data)
        run = labpack("encode", "--progress", path(name), path(name + ".he3"))
        stream, progress = ref.he3_encode(data)
        check(run.returncode == 0, f"encode {name}: exit {run.returncode} {run.stderr!r}")
        check(read(name + ".he3") == stream, f"encode {name}: bytes differ")
        lines = [int(line) for line in run.stdout.decode().split()]
        check(lines == progress, f"encode {name}: progress {lines} != {progress}")
        run = labpack("decode", path(name + ".he3"), path(name + ".out"))
        check(run.returncode == 0 and read(name + ".out") == data, f"decode {name}")
    check(ref.he3_encode(b"abc") == (bytes.fromhex("4845330D600300000003006102620263010D0D"), [7, 12, 100]),
          "reference encoder: abc")

    ini = write("Kitwright.ini", b"[General]\r\nTabTitle=CCNA\r\n")
    guide = write("guide.pdf", b"%PDF-1.4 guide")
    top = write("net.top", mixed(70000))
    empty = write("empty.txt", b"")
    page = write("page.htm", b"<html></html>")
    run = labpack("pack", path("tab.lab"), ini, guide, top, empty, "labs\\x.htm=" + page)
    check(run.returncode == 0, f"pack: exit {run.returncode} {run.stderr!r}")
    expected = ref.package_file([(b"Kitwright.ini", read("Kitwright.ini")), (b"guide.pdf", read("guide.pdf")),
                                 (b"net.top", read("net.top")), (b"empty.txt", b""),
                                 (b"labs\\x.htm", read("page.htm"))])
    check(read("tab.lab") == expected, "pack: bytes differ")
    check(b"\xff\xff\x70\x11\x01\x00" in ref.package_record([(b"net.top", read("net.top"))]),
          "reference packer: long form")
    run = labpack("list", path("tab.lab"))
    check(run.stdout == b"Kitwright.ini\t26\nguide.pdf\t14\nnet.top\t70000\nempty.txt\t0\nlabs\\x.htm\t13\n",
          f"list: {run.stdout!r}")

    write("evil.cmp", ref.package_file([(b"sub\\ok.txt", b"ok"), (b"..\\evil.txt", b"evil"), (b"z.txt", b"z")]))
    os.mkdir(path("sandbox"))
    os.mkdir(path("sandbox/folder"))
    run = labpack("unpack", path("evil.cmp"), path("sandbox/folder"))
    check(run.returncode == 1, f"unpack: exit {run.returncode}")
    check(b"..\\evil.txt" in run.stderr and run.stderr.startswith(b"error "), f"unpack: message {run.stderr!r}")
    check(os.path.isfile(path("sandbox/folder/sub/ok.txt")) and read("sandbox/folder/sub/ok.txt") == b"ok",
          "unpack: sub/ok.txt")
    check(not os.path.exists(path("sandbox/folder/z.txt")), "unpack: z.txt written after the refusal")
    check(os.listdir(path("sandbox")) == ["folder"], f"unpack: sandbox holds {os.listdir(path('sandbox'))}")
    check(sorted(os.listdir(path("sandbox/folder"))) == ["sub"], "unpack: folder holds more than sub")
    check(not os.path.exists(path("evil.txt")), "unpack: evil.txt outside")

    run = labpack("decode", path("values"), path("values.out2"))
    check(run.returncode == 1 and run.stderr.decode().strip() ==
          "error -2147221504: The data either was not compressed with HE3 or is corrupt "
          "(identification string not found) (HuffmanDecode())", f"decode error: {run.stderr!r}")

for failure in failures:
    print("FAILED:", failure)
print("ok" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
