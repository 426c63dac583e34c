# Reads a drawing with ezdxf and prints, one per line, what the module test
# compares: the audit's errors, every block reference, block descriptions, layers
# and the DIM variables of one dimension style.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
style_name = sys.argv[2]
for error in doc.audit().errors:
    print("ERROR", error.message)
for e in doc.modelspace():
    if e.dxftype() == "INSERT":
        p = e.dxf.insert
        print("INSERT %s at %g,%g,%g scale %g,%g,%g rotation %.6f layer %s" % (
            e.dxf.name, p.x, p.y, p.z, e.dxf.xscale, e.dxf.yscale, e.dxf.zscale, e.dxf.rotation, e.dxf.layer))
    elif e.dxftype() == "TEXT":
        print("TEXT %s rotation %.6f layer %s" % (e.dxf.text, e.dxf.rotation, e.dxf.layer))
for block in doc.blocks:
    if not block.name.startswith("*"):
        print("BLOCK %s: %s" % (block.name, block.block.dxf.get("description", "")))
for layer in doc.layers:
    print("LAYER %s colour %d lineweight %d plot %d" % (layer.dxf.name, layer.dxf.color, layer.dxf.lineweight,
                                                          layer.dxf.plot))
if doc.dimstyles.has_entry(style_name):
    style = doc.dimstyles.get(style_name)
    for name in ("dimtxt", "dimasz", "dimcen", "dimexe", "dimexo", "dimscale", "dimdec", "dimtad", "dimtix"):
        print("DIM %s %.4f" % (name, style.dxf.get(name, 0)))
else:
    print("NO DIMSTYLE %s" % style_name)
print("ACTIVE %s" % doc.header.get("$DIMSTYLE", ""))
