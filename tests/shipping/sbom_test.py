#!/usr/bin/python3
"""The bills of materials of a scratch release folder, written by scripts/sbom from this build,
pass tests/shipping/spdx_check.py; and the check fails, saying why, on each fault in a table of
faults made in a copy of one of them.

    tests/shipping/sbom_test.py FOLDER [scripts/sbom's options...]
"""

import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
SBOM = HERE.parent.parent / "scripts" / "sbom"
CHECK = HERE / "spdx_check.py"


def without(name):
    """The document without the package `name` and its relationships."""
    def change(document):
        gone = {package["SPDXID"] for package in document["packages"] if package["name"] == name}
        assert gone, f"no package {name} to remove"
        document["packages"] = [p for p in document["packages"] if p["SPDXID"] not in gone]
        document["relationships"] = [r for r in document["relationships"]
                                     if not {r["spdxElementId"], r["relatedSpdxElement"]} & gone]
    return change


def first_package(change):
    def apply(document):
        change(document["packages"][1])
    return apply


FAULTS = [
    ("winpthreads left out", without("winpthreads"), "does not name winpthreads"),
    ("the qwindows plugin left out", without("Qt plugin qwindows"), "does not name qwindows"),
    ("another SPDX version", lambda d: d.update(spdxVersion="SPDX-2.2"), "spdxVersion is not"),
    ("no namespace", lambda d: d.pop("documentNamespace"), "documentNamespace"),
    ("an SPDXID with a space", first_package(lambda p: p.update(SPDXID="SPDXRef-a b")),
     "is no SPDXID"),
    ("an SPDXID twice", lambda d: d["packages"].append(dict(d["packages"][1])), "given twice"),
    ("a relationship to nothing", lambda d: d["relationships"].append(
        {"spdxElementId": d["packages"][0]["SPDXID"], "relationshipType": "CONTAINS",
         "relatedSpdxElement": "SPDXRef-Nowhere"}), "relatedSpdxElement is unknown"),
    ("an undeclared LicenseRef", lambda d: d.pop("hasExtractedLicensingInfos"),
     "is used but not declared"),
    ("another artefact's checksum", lambda d: d["packages"][0].update(checksums=[{"algorithm": "SHA256",
                                                   "checksumValue": "0" * 64}]),
     "has not the SHA-256"),
    ("the zip's file list short of a file", lambda d: d["packages"][0]["hasFiles"].pop(),
     "verification code"),
    ("an orphan package", lambda d: d["packages"].append(
        {"SPDXID": "SPDXRef-Orphan", "name": "orphan", "downloadLocation": "NOASSERTION",
         "filesAnalyzed": False}), "related to nothing"),
]


def main():
    folder = Path(sys.argv[1])
    written = subprocess.run([str(SBOM), str(folder), *sys.argv[2:]], capture_output=True,
                             text=True)
    if written.returncode != 0:
        print(f"FAIL: scripts/sbom failed:\n{written.stderr}")
        return 1
    checked = subprocess.run([str(CHECK), str(folder)], capture_output=True, text=True)
    print(checked.stdout, end="")
    status = 0
    if checked.returncode != 0:
        print("FAIL: the bills of this build do not pass")
        status = 1
    zips = sorted(folder.glob("vornalt-*-windows-x64.zip"))
    if not zips:
        print("FAIL: no zip in the folder to make faults in")
        return 1
    for name, change, message in FAULTS:
        with tempfile.TemporaryDirectory() as scratch:
            artefact = Path(scratch) / zips[0].name
            shutil.copy(zips[0], artefact)
            document = json.loads(Path(str(zips[0]) + ".spdx.json").read_text())
            change(document)
            Path(str(artefact) + ".spdx.json").write_text(json.dumps(document))
            found = subprocess.run([str(CHECK), scratch], capture_output=True, text=True)
            if found.returncode == 0 or message not in found.stdout:
                print(f"FAIL: with {name}, the check said:\n{found.stdout}")
                status = 1
            else:
                print(f"ok: the check refuses {name}")
    return status


if __name__ == "__main__":
    sys.exit(main())
