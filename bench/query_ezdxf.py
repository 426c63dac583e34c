# Reads a drawing with ezdxf and collects, for every block reference of the model
# space, its block name, insertion point, rotation and the description of its block;
# prints how many it collected.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
descriptions = {layout.name: layout.block.dxf.get("description", "") for layout in doc.blocks}
rows = [(e.dxf.name, tuple(e.dxf.insert), e.dxf.get("rotation", 0.0), descriptions.get(e.dxf.name, ""))
        for e in doc.modelspace().query("INSERT")]
print(len(rows))
