"""Writes Demo.lab and Evil.lab into the folder given, with the separate writer of
the package formats, so the catalogue is tried on packages it did not write."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "labpack"))
from reference_formats import package_file  # noqa: E402

INI = (b"[General]\r\nTabTitle=Demo Labs\r\nNumOfSections=2\r\n"
       b"[Section0]\r\nSectionName=Empty\r\nNumberOfEntries=0\r\n"
       b"[Section1]\r\nSectionName=Routing\r\nNumberOfEntries=1\r\nLab0=Lab 1/2\r\nLink0=guide.pdf\r\n"
       b"TopFile0=net.top\r\nNWCFile0=lab1.nwc\r\nLoadNWCFile0=start.nwc\r\nOptFiles0=2\r\n")
TOP = (b"[General]\r\nNumberOfRouters= 2\r\n"
       b"[Router1]\r\nHostname=Router 1\r\nSeries=2500\r\nModel=2501\r\n"
       b"[Router2]\r\nHostname=Router 2\r\nSeries=2500\r\nModel=2501\r\n")
SET = b"Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n"


def entries(document=b"guide.pdf"):
    return [(b"Kitwright.ini", INI), (document, b"%PDF-1.4 guide"), (b"net.top", TOP), (b"lab1.nwc", SET),
            (b"lab11.rtr", b"hostname R1\r\n"), (b"lab12.rtr", b"hostname R2\r\n"), (b"start.nwcl", SET),
            (b"start1.rtr", b"hostname Start1\r\n"), (b"start2.rtr", b"hostname Start2\r\n")]


def main(folder):
    with open(os.path.join(folder, "Demo.lab"), "wb") as out:
        out.write(package_file(entries()))
    with open(os.path.join(folder, "Evil.lab"), "wb") as out:
        out.write(package_file(entries(b"..\\..\\..\\..\\..\\escape.txt")))


if __name__ == "__main__":
    main(sys.argv[1])
