# Reads drawings with ezdxf and collects, for every block reference of the model
# space, its block name, insertion point, rotation and the description of its block.
# Started once: prints "ready" when ezdxf is imported, then reads one drawing for
# each path on standard input and prints how many references it collected.
import sys

import ezdxf


def collect(path):
    doc = ezdxf.readfile(path)
    descriptions = {layout.name: layout.block.dxf.get("description", "") for layout in doc.blocks}
    rows = [(e.dxf.name, tuple(e.dxf.insert), e.dxf.get("rotation", 0.0), descriptions.get(e.dxf.name, ""))
            for e in doc.modelspace().query("INSERT")]
    return len(rows)


print("ready", flush=True)
for line in sys.stdin:
    print(collect(line.rstrip("\n")), flush=True)
