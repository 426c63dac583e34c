// Public header of src/cad: the CAD automation layer. Every CAD writer opens its
// work with Cad_Connect and stops when CadApplication is empty afterwards.
#pragma once
#include "cad/blocks.h"          // points, vertex lists, colours, block insertion, rectangle block
#include "cad/dimensions.h"      // DIM variables, dimension styles, the writers' scale
#include "cad/export_holders.h"  // holders and operations of the exports alone
#include "cad/exports.h"         // the 41 exports, CadPoint3, BlockInsertRecord, the host's CAD calls
#include "cad/layers_styles.h"   // layers, text styles, linetypes
#include "cad/selection.h"       // selection sets, collection scanning
#include "cad/session.h"         // CadSession holders, attach, connect, documents, variables
#include "cad/texts.h"           // texts and dimensions, the degree-to-radian constant
