# Writes the face that the page's drawing falls back on where the machine has none with the
# window's metrics: Liberation Sans Regular (Debian's fonts-liberation2) cut to the characters
# the page writes, without hinting, as WOFF2. Its licence, the SIL Open Font License, kept in the
# font's own name table with the copyright, reserves the name "Liberation" for the original, so
# the cut face is named "Vornalt Sans". The same source gives the same bytes.
#     python3 web/subset_font.py SOURCE.ttf OUTPUT.woff2
import sys

from fontTools import subset

source, output = sys.argv[1:]
options = subset.Options()
options.flavor = "woff2"
options.layout_features = ["kern"]
options.hinting = False
options.desubroutinize = True
options.name_IDs = ["*"]
# FontForge's timestamp, which the subsetter cannot cut.
options.drop_tables += ["FFTM"]
font = subset.load_font(source, options)
font.recalcTimestamp = False
subsetter = subset.Subsetter(options)
# ASCII, Latin-1 (the Italian letters among them), the ellipsis of a shortened result and the
# minus sign.
subsetter.populate(unicodes=[*range(0x20, 0x7F), *range(0xA0, 0x100), 0x2026, 0x2212])
subsetter.subset(font)
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 3, 4, 6, 16, 17):
        names.removeNames(nameID=record.nameID)
for name_id, text in ((1, "Vornalt Sans"), (3, "Vornalt Sans 2.1.5 subset"),
                      (4, "Vornalt Sans"), (6, "VornaltSans")):
    names.setName(text, name_id, 3, 1, 0x409)
subset.save_font(font, output, options)
