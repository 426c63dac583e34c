# Prints what a frame drawing holds as ezdxf reads it: the DXF version, the code
# page, the layers of its entities in order of first use, and the text that names
# the drawing number in the title block.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
layers = []
for e in doc.modelspace():
    if e.dxf.layer not in layers:
        layers.append(e.dxf.layer)
texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"]
print(doc.dxfversion, doc.header["$DWGCODEPAGE"], *layers, "图号" if "图号" in texts else "no 图号")
