#!/usr/bin/python3
"""Checks the bills of materials of a release folder: every artefact has its ARTEFACT.spdx.json,
a valid SPDX 2.3 document (the fields SPDX requires, SPDXIDs well formed and unique, every
relationship between elements of the document, every LicenseRef declared, packages' verification
codes those of their files) that describes that artefact (its SHA-256), and names what the
artefact is made of: for the Windows program, every Qt module and plugin and every library it
links; for the web site, the C and C++ libraries of its module; for each, the Debian source
packages it was built from, with their versions.

    tests/shipping/spdx_check.py RELEASE_FOLDER
"""

import hashlib
import json
import re
import sys
import zipfile
from pathlib import Path

ID = re.compile(r"^SPDXRef-[A-Za-z0-9.-]+$")
RELATIONSHIPS = {
    "DESCRIBES", "DESCRIBED_BY", "CONTAINS", "CONTAINED_BY", "DEPENDS_ON", "DEPENDENCY_OF",
    "BUILD_DEPENDENCY_OF", "DEV_DEPENDENCY_OF", "OPTIONAL_DEPENDENCY_OF", "PROVIDED_DEPENDENCY_OF",
    "TEST_DEPENDENCY_OF", "RUNTIME_DEPENDENCY_OF", "GENERATES", "GENERATED_FROM", "ANCESTOR_OF",
    "DESCENDANT_OF", "VARIANT_OF", "DISTRIBUTION_ARTIFACT", "PATCH_FOR", "PATCH_APPLIED",
    "COPY_OF", "FILE_ADDED", "FILE_DELETED", "FILE_MODIFIED", "EXPANDED_FROM_ARCHIVE",
    "DYNAMIC_LINK", "STATIC_LINK", "DATA_FILE_OF", "TEST_CASE_OF", "BUILD_TOOL_OF",
    "DEV_TOOL_OF", "TEST_OF", "TEST_TOOL_OF", "DOCUMENTATION_OF", "OPTIONAL_COMPONENT_OF",
    "METAFILE_OF", "PACKAGE_OF", "AMENDS", "PREREQUISITE_FOR", "HAS_PREREQUISITE",
    "REQUIREMENT_DESCRIPTION_FOR", "SPECIFICATION_FOR", "OTHER"}
CHECKSUMS = {"SHA1", "SHA224", "SHA256", "SHA384", "SHA512", "MD2", "MD4", "MD5", "MD6",
             "SHA3-256", "SHA3-384", "SHA3-512", "BLAKE2b-256", "BLAKE2b-384", "BLAKE2b-512",
             "BLAKE3", "ADLER32"}
LICENCE_TOKEN = re.compile(r"^(?:[A-Za-z0-9.+-]+|LicenseRef-[A-Za-z0-9.-]+)$")

# What each Windows program's bill must name among what it links, as patterns of names.
WINDOWS_PARTS = ["Qt Core", "Qt Gui", "Qt Widgets", "qwindows", "qwindowsvistastyle",
                 "HarfBuzz", "libpng", "PCRE2", "zlib", "MinGW-w64 runtime", "winpthreads",
                 "libstdc++", "libgcc"]
WINDOWS_SOURCES = ["qt6-base", "mingw-w64", "gcc-mingw-w64"]
WEB_PARTS = ["libc++.a", "libc.a"]
WEB_SOURCES = ["wasi-libc", "llvm-toolchain-*", "fonts-liberation2"]
PACKAGE_SOURCES = ["qt6-base", "gcc-*"]


class Problems(list):
    def need(self, condition, message):
        if not condition:
            self.append(message)


def licence_refs(expression, problems, where):
    if expression in ("NOASSERTION", "NONE"):
        return set()
    tokens = re.sub(r"[()]", " ", expression).split()
    refs = set()
    for token in tokens:
        if token in ("AND", "OR", "WITH"):
            continue
        problems.need(LICENCE_TOKEN.match(token), f"{where}: \"{token}\" is no licence")
        if token.startswith("LicenseRef-"):
            refs.add(token)
    return refs


def check_structure(document, artefact, problems):
    """The document is SPDX 2.3 and describes `artefact`; returns its elements by SPDXID."""
    for field, value in (("spdxVersion", "SPDX-2.3"), ("dataLicense", "CC0-1.0"),
                         ("SPDXID", "SPDXRef-DOCUMENT")):
        problems.need(document.get(field) == value, f"{field} is not {value}")
    problems.need(isinstance(document.get("name"), str) and document["name"], "no name")
    namespace = document.get("documentNamespace", "")
    problems.need(re.match(r"^[a-z][a-z0-9+.-]*://\S+$", namespace) and "#" not in namespace,
                  f"documentNamespace \"{namespace}\" is no URI without a fragment")
    info = document.get("creationInfo", {})
    problems.need(re.match(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$", info.get("created", "")),
                  "creationInfo.created is no UTC time")
    creators = info.get("creators", [])
    problems.need(creators and all(re.match(r"^(Tool|Organization|Person): \S", creator)
                                   for creator in creators), "creationInfo.creators are wrong")

    elements = {}
    used_refs = set()
    for kind, required in (("packages", ("SPDXID", "name", "downloadLocation")),
                           ("files", ("SPDXID", "fileName", "checksums"))):
        for element in document.get(kind, []):
            ident = element.get("SPDXID", "")
            for field in required:
                problems.need(field in element, f"{kind} {ident or '?'} has no {field}")
            problems.need(ID.match(ident), f"\"{ident}\" is no SPDXID")
            problems.need(ident not in elements, f"{ident} is given twice")
            elements[ident] = element
            for checksum in element.get("checksums", []):
                problems.need(checksum.get("algorithm") in CHECKSUMS and re.match(
                    r"^[0-9a-f]+$", checksum.get("checksumValue", "")),
                    f"{ident}: checksum {checksum} is wrong")
            for field in ("licenseConcluded", "licenseDeclared"):
                used_refs |= licence_refs(element.get(field, "NOASSERTION"), problems,
                                          f"{ident}'s {field}")
            if kind == "files":
                problems.need(element["fileName"].startswith("./"),
                              f"{ident}'s fileName does not start with ./")
                problems.need(any(sum_["algorithm"] == "SHA1" for sum_ in element["checksums"]),
                              f"{ident} has no SHA1")
    declared = {info["licenseId"] for info in document.get("hasExtractedLicensingInfos", [])
                if info.get("extractedText") and info.get("licenseId")}
    for ref in sorted(used_refs - declared):
        problems.append(f"{ref} is used but not declared in hasExtractedLicensingInfos")

    for package in document.get("packages", []):
        if not package.get("filesAnalyzed", True):
            problems.need("hasFiles" not in package and "packageVerificationCode" not in package,
                          f"{package['SPDXID']}: files not analysed, yet files or a code")
            continue
        sha1s = []
        for ident in package.get("hasFiles", []):
            problems.need(ident in elements, f"{package['SPDXID']} has unknown file {ident}")
            sha1s += [sum_["checksumValue"] for sum_ in elements.get(ident, {}).get(
                "checksums", []) if sum_["algorithm"] == "SHA1"]
        code = hashlib.sha1("".join(sorted(sha1s)).encode()).hexdigest()
        problems.need(package.get("packageVerificationCode", {}).get(
            "packageVerificationCodeValue") == code,
            f"{package['SPDXID']}'s verification code is not that of its files")

    relations = document.get("relationships", [])
    for relation in relations:
        for end in ("spdxElementId", "relatedSpdxElement"):
            problems.need(relation.get(end) in elements or relation.get(end) ==
                          "SPDXRef-DOCUMENT", f"relationship {relation}: {end} is unknown")
        problems.need(relation.get("relationshipType") in RELATIONSHIPS,
                      f"relationship {relation}: no such type")
    roots = [relation["relatedSpdxElement"] for relation in relations
             if relation.get("spdxElementId") == "SPDXRef-DOCUMENT"
             and relation.get("relationshipType") == "DESCRIBES"]
    problems.need(len(roots) == 1, f"the document DESCRIBES {len(roots)} elements, not one")
    if len(roots) != 1:
        return elements, None
    root = elements.get(roots[0], {})
    actual = hashlib.sha256(artefact.read_bytes()).hexdigest()
    problems.need({"algorithm": "SHA256", "checksumValue": actual} in root.get("checksums", []),
                  f"the described {roots[0]} has not the SHA-256 of {artefact.name}")
    # Every element is reached from what the document describes.
    reached = {roots[0]}
    changed = True
    while changed:
        changed = False
        for relation in relations:
            ends = {relation["spdxElementId"], relation["relatedSpdxElement"]}
            if ends & reached and not ends <= reached | {"SPDXRef-DOCUMENT"}:
                reached |= ends - {"SPDXRef-DOCUMENT"}
                changed = True
    for ident in sorted(set(elements) - reached):
        problems.append(f"{ident} is related to nothing the document describes")
    return elements, roots[0]


def related(document, element, kind):
    return [relation["relatedSpdxElement"] for relation in document["relationships"]
            if relation["spdxElementId"] == element and relation["relationshipType"] == kind]


def names_match(pattern, name):
    return re.fullmatch(re.escape(pattern).replace(r"\*", ".*"), name) is not None


def check_parts(document, elements, holder, parts, sources, problems):
    """`holder` links each of `parts` (with a version and a licence) and is built from each
    of `sources` (with a version)."""
    linked = [elements[ident] for ident in related(document, holder, "STATIC_LINK")]
    for part in parts:
        found = [element for element in linked
                 if re.search(rf"(^|\W){re.escape(part)}($|\W)", element["name"], re.I)]
        problems.need(found, f"{elements[holder]['name']} does not name {part} among what it links")
        for element in found:
            problems.need(element.get("versionInfo"), f"{element['name']} has no version")
            problems.need(element.get("licenseConcluded", "NOASSERTION") != "NOASSERTION",
                          f"{element['name']} has no licence")
    origins = [elements[ident] for ident in related(document, holder, "GENERATED_FROM")]
    origins += [elements[ident] for element in related(document, holder, "STATIC_LINK")
                for ident in related(document, element, "GENERATED_FROM")]
    for source in sources:
        found = [origin for origin in origins if names_match(source, origin["name"])
                 and "arch=source" in json.dumps(origin.get("externalRefs", []))]
        problems.need(found and all(origin.get("versionInfo") for origin in found),
                      f"{elements[holder]['name']} names no Debian source {source} with its "
                      "version")


def check_sources(elements, sources, what, problems):
    """The document names each of `sources` as a Debian source package with its version."""
    origins = [element for element in elements.values()
               if "arch=source" in json.dumps(element.get("externalRefs", []))]
    for source in sources:
        problems.need(any(names_match(source, origin["name"]) and origin.get("versionInfo")
                          for origin in origins),
                      f"{what}'s bill names no Debian source {source} with its version")


def check(artefact):
    problems = Problems()
    bill = artefact.with_name(artefact.name + ".spdx.json")
    if not bill.exists():
        return [f"{bill.name} is missing"]
    try:
        document = json.loads(bill.read_text())
    except json.JSONDecodeError as error:
        return [f"{bill.name} is no JSON: {error}"]
    elements, root = check_structure(document, artefact, problems)
    # What it names is read through its relationships: only once they hold together.
    if root is None or problems:
        return problems
    name = artefact.name
    if name == "vornalt.exe" or name.endswith(("-windows-x64.exe", "-windows-x64.zip")):
        program = root if name == "vornalt.exe" else next(
            (ident for ident in related(document, root, "CONTAINS")
             if elements[ident].get("name") == "vornalt.exe"), None)
        problems.need(program, f"{name}'s bill names no vornalt.exe in it")
        if program:
            check_parts(document, elements, program, WINDOWS_PARTS, WINDOWS_SOURCES, problems)
    elif name.endswith("-web.tar.gz"):
        module = next((ident for ident in related(document, root, "CONTAINS")
                       if elements[ident].get("name") == "vornalt.wasm"), None)
        problems.need(module, "the site's bill names no vornalt.wasm in it")
        if module:
            check_parts(document, elements, module, WEB_PARTS, [], problems)
        check_sources(elements, WEB_SOURCES, "the site", problems)
    elif name.endswith(".deb"):
        check_sources(elements, PACKAGE_SOURCES, "the package", problems)
    if name.endswith(".zip"):
        with zipfile.ZipFile(artefact) as archive:
            held = sorted("./" + info.filename for info in archive.infolist()
                          if not info.is_dir())
        listed = sorted(elements[ident]["fileName"] for ident in elements[root].get(
            "hasFiles", []))
        problems.need(held == listed, f"the bill lists {listed}, the zip holds {held}")
    return problems


def main():
    folder = Path(sys.argv[1])
    artefacts = [path for pattern in ("vornalt_*_amd64.deb", "vornalt-*-windows-x64.exe",
                                      "vornalt-*-windows-x64.zip", "vornalt.exe",
                                      "vornalt-*-web.tar.gz")
                 for path in sorted(folder.glob(pattern))]
    if not artefacts:
        print(f"spdx_check: no artefact in {folder}")
        return 1
    failed = False
    for artefact in artefacts:
        problems = check(artefact)
        for problem in problems:
            print(f"FAIL: {artefact.name}: {problem}")
        if not problems:
            print(f"ok: {artefact.name}.spdx.json")
        failed |= bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
