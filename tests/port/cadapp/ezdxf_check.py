# Reads a drawing with ezdxf, audits it and prints what the test compares:
# the audit's errors, the code page, and every block's description.
import json
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
blocks = {}
for block in doc.blocks:
    if not block.name.startswith("*"):
        blocks[block.name] = block.block.dxf.get("description", "")
kinds = sorted({e.dxftype() for e in doc.modelspace()})
print(json.dumps({
    "errors": [str(e.message) for e in auditor.errors],
    "codepage": doc.header.get("$DWGCODEPAGE", ""),
    "version": doc.dxfversion,
    "blocks": blocks,
    "layers": sorted(layer.dxf.name for layer in doc.layers),
    "kinds": kinds,
}, ensure_ascii=False))
