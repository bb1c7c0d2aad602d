"""A second, separate writer of the HE3 stream and the package record, used to
check the C++ codec and labpack byte for byte. Written for clarity, not speed."""

import struct


def he3_encode(data):
    """Returns (stream, progress values raised)."""
    progress = []
    last = [0]

    def report(value):
        value = round(value)  # Python rounds halves to the even neighbour
        if value != last[0]:
            last[0] = value
            progress.append(value)

    n = len(data)
    if n == 0:
        return b"HE0\r", progress
    counts = [0] * 256
    for i, byte in enumerate(data):
        counts[byte] += 1
        if i % 1000 == 0:
            report(i / n * 7)

    # Tree nodes as dicts: leaves first, in ascending order of their byte values.
    nodes = [{"weight": c, "symbol": v, "parent": None, "kids": None}
             for v, c in enumerate(counts) if c > 0]
    for _ in range(len(nodes) - 1):
        free = [k for k, node in enumerate(nodes) if node["parent"] is None]
        pick = free[:2]
        for k in free[2:]:
            heavy = 0 if nodes[pick[0]]["weight"] >= nodes[pick[1]]["weight"] else 1
            if nodes[k]["weight"] < nodes[pick[heavy]]["weight"]:
                pick[heavy] = k
        new = len(nodes)
        nodes.append({"weight": nodes[pick[0]]["weight"] + nodes[pick[1]]["weight"],
                      "symbol": None, "parent": None, "kids": (pick[0], pick[1])})
        nodes[pick[0]]["parent"] = nodes[pick[1]]["parent"] = new

    codes = {}

    def walk(k, path):
        node = nodes[k]
        if node["kids"] is None:
            codes[node["symbol"]] = path
        else:
            walk(node["kids"][0], path + "0")
            walk(node["kids"][1], path + "1")

    walk(len(nodes) - 1, "")
    total = sum(counts[v] * len(code) for v, code in codes.items())
    data_bytes = (total + 7) // 8
    if data_bytes == 0 or data_bytes > n:
        return b"HE0\r" + bytes(data), progress

    check = 0
    for i, byte in enumerate(data):
        check ^= byte
        if i % 10000 == 0:
            report(i / n * 5 + 7)

    def pack_bits(bit_text):
        out = bytearray((len(bit_text) + 7) // 8)
        for k, bit in enumerate(bit_text):
            if bit == "1":
                out[k // 8] |= 1 << (k % 8)
        return bytes(out)

    present = sorted(v for v in codes if codes[v])
    header = b"HE3\r" + struct.pack("<BiH", check, n, len(present))
    pairs = b"".join(struct.pack("<BB", v, len(codes[v])) for v in present)
    code_area = pack_bits("".join(codes[v] for v in present))
    pieces = []
    for i, byte in enumerate(data):
        pieces.append(codes[byte])
        if i % 10000 == 0:
            report(i / n * 88 + 5 + 7)
    stream = header + pairs + code_area + pack_bits("".join(pieces))
    if last[0] != 100:
        report(100)
    return stream, progress


def counted(blob):
    if len(blob) < 0xFFFF:
        return struct.pack("<H", len(blob)) + blob
    return b"\xff\xff" + struct.pack("<I", len(blob)) + blob


def package_record(entries):
    """entries: list of (name bytes, content bytes); slot 0 is added empty."""
    names = [b""] + [name for name, _ in entries]
    contents = [b""] + [content for _, content in entries]
    out = counted(b"")
    out += struct.pack("<HII", 1, len(names), 0) + b"".join(counted(n) for n in names)
    out += struct.pack("<H", 0)
    out += struct.pack("<HII", 1, len(contents), 0) + b"".join(counted(c) for c in contents)
    return out


def package_file(entries):
    return he3_encode(package_record(entries))[0]
