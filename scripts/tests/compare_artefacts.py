#!/usr/bin/env python3
"""Compares two folders of release artefacts byte for byte.

Every file must be in both and the same. Where two differ, the comparison goes down into them
until it names what differs first in each member that differs: the members of an ar archive (a .deb), of a tar archive
(compressed or not), of a zip; their names, order, owners, modes and times; and in an
executable (ELF or PE, a PE installer's appended data included), the first section whose
bytes differ (the first that changed size, where one did), and in a text the first line that
differs. Exit status 0 when the folders are the same, 1 otherwise.

    compare_artefacts.py DIR_A DIR_B
"""
import gzip
import io
import lzma
import os
import subprocess
import sys
import tarfile
import tempfile
import zipfile


def ar_members(data):
    """The members of an ar archive: (name, header fields, contents), in order."""
    if not data.startswith(b"!<arch>\n"):
        raise ValueError("not an ar archive")
    members, offset = [], 8
    while offset < len(data):
        header = data[offset:offset + 60]
        name = header[:16].decode().rstrip().rstrip("/")
        size = int(header[48:58])
        fields = {"time": header[16:28].strip(), "owner": header[28:34].strip(),
                  "group": header[34:40].strip(), "mode": header[40:48].strip()}
        members.append((name, fields, data[offset + 60:offset + 60 + size]))
        offset += 60 + size + size % 2
    return members


def tar_members(data):
    with tarfile.open(fileobj=io.BytesIO(data)) as archive:
        members = []
        for info in archive.getmembers():
            fields = {"type": info.type, "mode": oct(info.mode), "uid": info.uid,
                      "gid": info.gid, "owner": info.uname, "group": info.gname,
                      "time": info.mtime, "link": info.linkname, "pax": info.pax_headers}
            contents = archive.extractfile(info).read() if info.isfile() else b""
            members.append((info.name, fields, contents))
        return members


def zip_members(data):
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        return [(info.filename,
                 {"time": info.date_time, "attributes": hex(info.external_attr),
                  "system": info.create_system, "extra": info.extra.hex(),
                  "comment": info.comment, "method": info.compress_type},
                 archive.read(info)) for info in archive.infolist()]


def decompressed(data):
    """The data of a gzip or xz stream, after a first difference in its header."""
    if data.startswith(b"\x1f\x8b"):
        return gzip.decompress(data), "gzip"
    if data.startswith(b"\xfd7zXZ"):
        return lzma.decompress(data), "xz"
    return None, None


def sections(data):
    """An executable's parts as (name, start, size) from objdump, the headers before the first
    and anything after the last (a PE installer's payload)."""
    objdumps = ["objdump", "x86_64-w64-mingw32-objdump"] if data[:2] == b"MZ" else ["objdump"]
    with tempfile.NamedTemporaryFile() as file:
        file.write(data)
        file.flush()
        for objdump in objdumps:
            result = subprocess.run([objdump, "-h", file.name], capture_output=True, text=True)
            if result.returncode == 0:
                break
        else:
            return None
    parts = []
    for line in result.stdout.splitlines():
        fields = line.split()
        if len(fields) >= 7 and fields[0].isdigit():
            name, size, offset = fields[1], int(fields[2], 16), int(fields[5], 16)
            if size and offset:
                parts.append((name, offset, size))
    parts.sort(key=lambda part: part[1])
    if not parts:
        return None
    end = max(start + size for _, start, size in parts)
    return ([("(headers)", 0, parts[0][1])] + parts +
            [("(data after the sections)", end, len(data) - end)])


def first_difference(a, b):
    return next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))


def compare_members(kind, members_a, members_b, where):
    names_a = [member[0] for member in members_a]
    names_b = [member[0] for member in members_b]
    if names_a != names_b:
        missing = sorted(set(names_a) ^ set(names_b))
        if missing:
            return f"{where}: {kind} members only in one: {', '.join(missing[:5])}"
        i = first_difference(names_a, names_b)
        return f"{where}: {kind} members in another order, from {names_a[i]} / {names_b[i]}"
    found = []  # every member that differs, each by its first difference
    for (name, fields_a, data_a), (_, fields_b, data_b) in zip(members_a, members_b):
        field = next((field for field in fields_a if fields_a[field] != fields_b[field]), None)
        if field:
            found.append(f"{where}: {name}: {kind} member's {field} differs: "
                         f"{fields_a[field]!r} / {fields_b[field]!r}")
        elif data_a != data_b:
            found.append(explain(data_a, data_b, f"{where}: {name}"))
    return "\n".join(found) or None


def explain(a, b, where):
    """What differs first between two byte strings known to differ, as a line of text."""
    for kind, members in [("ar", ar_members), ("tar", tar_members), ("zip", zip_members)]:
        try:
            members_a, members_b = members(a), members(b)
        except Exception:
            continue
        found = compare_members(kind, members_a, members_b, where)
        if found:
            return found
        return f"{where}: the same {kind} members, in different {kind} framing"
    plain_a, compression = decompressed(a)
    plain_b, _ = decompressed(b)
    if plain_a is not None and plain_b is not None:
        if plain_a == plain_b:
            return f"{where}: the same data, {compression}-compressed differently (its header)"
        return explain(plain_a, plain_b, f"{where} ({compression})")
    if a[:4] == b"\x7fELF" or a[:2] == b"MZ":
        parts_a, parts_b = sections(a), sections(b)
        if parts_a and parts_b:
            if [p[0] for p in parts_a] != [p[0] for p in parts_b]:
                return f"{where}: other sections: {[p[0] for p in parts_a]} / {[p[0] for p in parts_b]}"
            differing = [(name, a[start_a:start_a + size_a], b[start_b:start_b + size_b])
                         for (name, start_a, size_a), (_, start_b, size_b) in zip(parts_a, parts_b)
                         if a[start_a:start_a + size_a] != b[start_b:start_b + size_b]]
            if differing:
                name, part_a, part_b = likely_cause(differing)
                others = ", ".join(other for other, _, _ in differing if other != name)
                return (f"{where}: section {name} differs (its byte "
                        f"{first_difference(part_a, part_b):#x}; sizes {len(part_a)} / "
                        f"{len(part_b)})" + (f"; so do {others}" if others else ""))
    lines = text_lines(a), text_lines(b)
    if None not in lines and lines[0] != lines[1]:
        return f"{where}: " + first_differing_line(*lines)
    i = first_difference(a, b)
    return f"{where}: differs from byte {i:#x} (sizes {len(a)} / {len(b)})"


# Parts of an executable that change whenever another part does: the headers hold the sections'
# sizes and offsets (and a PE's checksum), the build ID is a hash of the whole.
DERIVED_PARTS = {"(headers)", ".note.gnu.build-id"}


def likely_cause(differing):
    """Of an executable's differing parts, the one to look at first: the first whose size differs
    (a longer text moves everything after it), else the first that no other part's change
    explains, else the first."""
    resized = [part for part in differing if len(part[1]) != len(part[2])]
    own = [part for part in differing if part[0] not in DERIVED_PARTS]
    return (resized or own or differing)[0]


def text_lines(data):
    """The lines of a text file, or None for binary data."""
    if b"\0" in data:
        return None
    try:
        return data.decode("utf-8").splitlines()
    except UnicodeDecodeError:
        return None


def first_differing_line(lines_a, lines_b):
    i = first_difference(lines_a, lines_b)
    line_a = lines_a[i] if i < len(lines_a) else None
    line_b = lines_b[i] if i < len(lines_b) else None
    if line_a is None or line_b is None:
        return f"line {i + 1} is only in one ({line_a!r} / {line_b!r})"
    column = first_difference(line_a, line_b)
    start = max(column - 30, 0)  # a minified script is one long line: the part around the change
    return (f"line {i + 1} differs from column {column + 1}: {line_a[start:column + 50]!r} / "
            f"{line_b[start:column + 50]!r}")


def main():
    dir_a, dir_b = sys.argv[1:3]
    files_a, files_b = sorted(os.listdir(dir_a)), sorted(os.listdir(dir_b))
    differences = []
    for name in sorted(set(files_a) ^ set(files_b)):
        differences.append(f"{name}: only in {dir_a if name in files_a else dir_b}")
    for name in sorted(set(files_a) & set(files_b)):
        with open(os.path.join(dir_a, name), "rb") as file:
            a = file.read()
        with open(os.path.join(dir_b, name), "rb") as file:
            b = file.read()
        if a != b:
            differences.append(explain(a, b, name))
    for line in differences:
        print(line)
    if not differences:
        print(f"the same: {', '.join(files_a)}")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
