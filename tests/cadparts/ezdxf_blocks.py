# Reads a drawing with ezdxf and prints as JSON the audit's findings and every
# non-anonymous block: its description and entities (kind, layer, colour, linetype,
# linetype scale, closed flag, vertices, circle centre and radius, text and its
# height, alignment, alignment point and rotation), the text styles, and the block
# references of the model space (name, layer, point, rotation in degrees, scales),
# its multi-line texts (raw text with its paragraph codes, point, height, width,
# layer, colour) and its dimensions (points, angle, measurement, geometry block).
import json
import sys

import ezdxf

u = ezdxf.decode_dxf_unicode

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
blocks = {}
for layout in doc.blocks:
    if layout.name.startswith("*"):
        continue
    entities = []
    for e in layout:
        row = {"type": e.dxftype(), "layer": u(e.dxf.layer), "color": e.dxf.get("color", 256),
               "linetype": u(e.dxf.get("linetype", "BYLAYER")), "ltscale": e.dxf.get("ltscale", 1.0)}
        if e.dxftype() == "LWPOLYLINE":
            row["closed"] = e.closed
            row["points"] = [list(p) for p in e.get_points("xy")]
        elif e.dxftype() == "POLYLINE":
            row["closed"] = e.is_closed
            row["points"] = [list(v.dxf.location)[:2] for v in e.vertices]
        elif e.dxftype() == "LINE":
            row["points"] = [list(e.dxf.start)[:2], list(e.dxf.end)[:2]]
        elif e.dxftype() == "CIRCLE":
            row["points"] = [list(e.dxf.center)[:2]]
            row["radius"] = e.dxf.radius
        elif e.dxftype() == "TEXT":
            row["text"] = u(e.dxf.text)
            row["height"] = e.dxf.height
            row["align"] = [e.dxf.get("halign", 0), e.dxf.get("valign", 0)]
            row["alignpoint"] = list(e.dxf.get("align_point", (0, 0, 0)))[:2]
            row["rotation"] = e.dxf.get("rotation", 0.0)
            row["width"] = e.dxf.get("width", 1.0)
        entities.append(row)
    blocks[u(layout.name)] = {"description": u(layout.block.dxf.get("description", "")), "entities": entities}
inserts = [{"name": u(e.dxf.name), "layer": u(e.dxf.layer), "point": list(e.dxf.insert),
            "rotation": e.dxf.get("rotation", 0.0), "scales": [e.dxf.get("xscale", 1.0), e.dxf.get("yscale", 1.0),
                                                              e.dxf.get("zscale", 1.0)]}
           for e in doc.modelspace().query("INSERT")]
mtexts = [{"text": u(e.dxf.text), "point": list(e.dxf.insert), "height": e.dxf.char_height, "width": e.dxf.width,
           "layer": u(e.dxf.layer), "color": e.dxf.get("color", 256), "attach": e.dxf.attachment_point}
          for e in doc.modelspace().query("MTEXT")]
dimensions = [{"line": list(e.dxf.defpoint), "ext1": list(e.dxf.defpoint2), "ext2": list(e.dxf.defpoint3),
               "angle": e.dxf.get("angle", 0.0), "measurement": e.get_measurement(),
               "style": u(e.dxf.get("dimstyle", "")), "geometry": e.dxf.get("geometry", "") in doc.blocks}
              for e in doc.modelspace().query("DIMENSION")]
styles = [u(s.dxf.name) for s in doc.styles]
linetypes = [u(t.dxf.name) for t in doc.linetypes]
dimstyles = {u(d.dxf.name): {"dimscale": d.dxf.get("dimscale", 1.0), "dimtxt": d.dxf.get("dimtxt", 0.0),
                             "dimasz": d.dxf.get("dimasz", 0.0)} for d in doc.dimstyles}
print(json.dumps({"errors": len(auditor.errors), "fixes": len(auditor.fixes), "blocks": blocks, "inserts": inserts,
                  "mtexts": mtexts, "dimensions": dimensions, "styles": styles,
                  "linetypes": linetypes, "dimstyles": dimstyles}, ensure_ascii=False))
