#!/usr/bin/env python3
"""Zips a folder (the web page's site, the Windows package) so that the same files give the same
bytes: members in the order of their names, under one top folder, each with the time
SOURCE_DATE_EPOCH (1980-01-01 when unset, the earliest a zip holds) and mode 0644, with no owners
and no extra fields.

    zip_folder.py OUTPUT.zip FOLDER TOP_FOLDER_NAME
"""
import os
import stat
import sys
import time
import zipfile

output, folder, top = sys.argv[1:4]
epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", "0")), 315532800)
date_time = time.gmtime(epoch)[:6]
paths = sorted(os.path.relpath(os.path.join(root, name), folder)
               for root, _, names in os.walk(folder) for name in names)
with zipfile.ZipFile(output, "w") as archive:
    for path in paths:
        info = zipfile.ZipInfo(f"{top}/{path}", date_time)
        info.create_system = 3  # Unix, so that the mode is read
        info.external_attr = (stat.S_IFREG | 0o644) << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(folder, path), "rb") as file:
            archive.writestr(info, file.read(), compresslevel=9)
