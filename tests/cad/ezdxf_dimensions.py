# Reads a drawing with ezdxf and prints as JSON what the dimension test compares:
# what the audit fixed or found, the handle seed against the handles of the file,
# every dimension as a reader resolves it (measurement, style, text height from
# the style with its overrides, and the text of its geometry block), the texts and
# the block references of the model space.
import json
import sys

import ezdxf
from ezdxf.entities import DimStyleOverride

# Texts that the code page cannot hold stand in the file as \U+XXXX.
u = ezdxf.decode_dxf_unicode


def raw_handles(path):
    """The handle seed and the largest handle (groups 5 and 105) of the file."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    seed, largest = 0, 0
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1].strip()
        if code == b"9" and value == b"$HANDSEED":
            seed = int(lines[i + 3].strip(), 16)
        elif code in (b"5", b"105") and lines[i - 1].strip() != b"$HANDSEED":
            largest = max(largest, int(value, 16))
    return seed, largest


def geometry(doc, dim):
    """Kinds and the text of the anonymous block that draws the dimension."""
    name = dim.dxf.get("geometry", "")
    if name not in doc.blocks:
        return {"block": name, "kinds": [], "text": None, "text_height": None}
    kinds, text, height = [], None, None
    for e in doc.blocks[name]:
        kinds.append(e.dxftype())
        if e.dxftype() == "MTEXT":
            text, height = u(e.plain_text()), e.dxf.char_height
        elif e.dxftype() == "TEXT":
            text, height = u(e.dxf.text), e.dxf.height
    return {"block": name, "kinds": sorted(set(kinds)), "text": text, "text_height": height}


path = sys.argv[1]
doc = ezdxf.readfile(path)
auditor = doc.audit()
seed, largest = raw_handles(path)
dimensions = []
for dim in doc.modelspace().query("DIMENSION"):
    style = DimStyleOverride(dim)
    scale = style.get("dimscale", 1) or 1
    entry = {
        "type": dim.dimtype,
        "style": dim.dxf.get("dimstyle", "Standard"),
        "measurement": dim.get_measurement(),
        "text_height": style.get("dimtxt", 0) * scale,
        "arrow_size": style.get("dimasz", 0) * scale,
        "override": u(dim.dxf.get("text", "")),
        "angle": dim.dxf.get("angle", 0),
    }
    entry.update({"geometry_" + k: v for k, v in geometry(doc, dim).items()})
    dimensions.append(entry)
print(json.dumps({
    "errors": [str(e.message) for e in auditor.errors],
    "fixes": [str(e.message) for e in auditor.fixes],
    "handseed": seed,
    "largest_handle": largest,
    "dimensions": dimensions,
    "texts": [u(e.dxf.text) for e in doc.modelspace().query("TEXT")],
    "mtexts": [u(e.plain_text()) for e in doc.modelspace().query("MTEXT")],
    "inserts": [[e.dxf.name, e.dxf.xscale, e.dxf.yscale, e.dxf.zscale] for e in doc.modelspace().query("INSERT")],
    "dimstyles": {s.dxf.name: s.dxf.get("dimscale", 1) for s in doc.dimstyles},
}))
