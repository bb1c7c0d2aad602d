"""Writes Demo.lab and Evil.lab into the folder given, with the separate writer of
the package formats, so the catalogue is tried on packages it did not write.
A second folder, when given, gets Demo's entries one file each."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "labpack"))
from reference_formats import package_file  # noqa: E402

INI = (b"[General]\r\nTabTitle=Demo Labs\r\nNumOfSections=2\r\n"
       b"[Section0]\r\nSectionName=Empty\r\nNumberOfEntries=0\r\n"
       b"[Section1]\r\nSectionName=Routing\r\nNumberOfEntries=1\r\nLab0=Lab 1/2\r\nLink0=guide.pdf\r\n"
       b"TopFile0=net.top\r\nNWCFile0=lab1.nwc\r\nLoadNWCFile0=start.nwc\r\nOptFiles0=2\r\n")
# Two 2501 routers, Serial0 to Serial0, Router 1 the DCE end.
TOP = (b"[General]\r\nNumberOfRouters= 2\r\nNumberOfSwitches= 0\r\nNumberOfPCs= 0\r\nNumberOfConnectors= 1\r\n"
       b"[Router1]\r\nHostname=Router 1\r\nDevicename=R1\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
       b"Serial= 2\r\nxpos= 3000\r\nypos= 1500\r\nDCE=0/0\r\n"
       b"[Router2]\r\nHostname=Router 2\r\nDevicename=R2\r\nSeries=2500\r\nModel=2501\r\nEthernet= 1\r\n"
       b"Serial= 2\r\nxpos= 7000\r\nypos= 1500\r\nDCE=\r\n"
       b"[Connector1]\r\ndev1name=Router 1\r\ndev2name=Router 2\r\ndev1interface=Serial 0\r\n"
       b"connectortype=Serial\r\ndev2interface=Serial 0\r\ncaption=R1S0-R2S0\r\n")
# As a save writes them: the replay's "end" leaves the configuration mode.
START1 = b"hostname Start1\r\nend\r\n\r\n"
START2 = b"hostname Start2\r\nend\r\n\r\n"
SET = b"Number of Devices =2\r\nNumber of Routers =2\r\nNumber of Switches=0\r\nNumber of PCs=0\r\n\r\n"


def entries(document=b"guide.pdf"):
    return [(b"Kitwright.ini", INI), (document, b"%PDF-1.4 guide"), (b"net.top", TOP), (b"lab1.nwc", SET),
            (b"lab11.rtr", b"hostname R1\r\n"), (b"lab12.rtr", b"hostname R2\r\n"), (b"start.nwcl", SET),
            (b"start1.rtr", START1), (b"start2.rtr", START2)]


def main(folder, expected=None):
    with open(os.path.join(folder, "Demo.lab"), "wb") as out:
        out.write(package_file(entries()))
    # Demo's entries as they should come out, named as stored.
    if expected:
        os.makedirs(expected, exist_ok=True)
        for name, content in entries():
            with open(os.path.join(expected, name.decode()), "wb") as out:
                out.write(content)
    with open(os.path.join(folder, "Evil.lab"), "wb") as out:
        out.write(package_file(entries(b"..\\..\\..\\..\\..\\escape.txt")))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None)
