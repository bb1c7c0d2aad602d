"""Writes the seed inputs of package_fuzz into corpus/package (run by hand when
the seeds change; the outputs are committed)."""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "labpack"))
import reference_formats as ref  # noqa: E402

out = os.path.join(here, "corpus", "package")
os.makedirs(out, exist_ok=True)


def write(name, blob):
    with open(os.path.join(out, name), "wb") as f:
        f.write(blob)


def pattern(size):
    return bytes((k * 7 + k // 13) % 97 for k in range(size))


write("abc.he3", ref.he3_encode(b"abc")[0])
write("abracadabra.he3", ref.he3_encode(b"abracadabra")[0])
write("values.he3", ref.he3_encode(bytes(range(256)) * 10)[0])
write("stored.he3", ref.he3_encode(b"a" * 1000)[0])
write("empty.he3", ref.he3_encode(b"")[0])

ini = b"[General]\r\nTabTitle=Fuzz\r\n[Section0]\r\nSectionName=S\r\nNumberOfEntries=1\r\nOptFiles0=1\r\n"
lab = [(b"Kitwright.ini", ini), (b"guide.pdf", b"%PDF"), (b"net.top", b"[Devices]\r\n"),
       (b"guide.pdf", b""), (b"lab1.nwcl", b"Number of Devices =1\r\n"), (b"lab11.rtr", b"hostname R1\r\n"),
       (b"sub\\ok.txt", b"ok"), (b"updates.exe", b"MZ")]
write("lab.lab", ref.package_file(lab))
write("lab.pck", ref.package_record(lab))
for name, entry in [("dotdot", b"..\\x"), ("absolute", b"/etc/x"), ("nested", b"a\\..\\..\\x"),
                    ("drive", b"C:x"), ("nul", b"a\x00b"), ("links", b"link\\x"), ("uplink", b"up/x")]:
    write(name + ".lab", ref.package_file([(b"ok.txt", b"ok"), (entry, b"evil"), (b"z.txt", b"z")]))
write("filelink.lab", ref.package_file([(b"filelink", b"through the link"), (b"link", b"over the link")]))
write("big.lab", ref.package_file([(b"Kitwright.ini", ini), (b"net.top", pattern(70000))]))
