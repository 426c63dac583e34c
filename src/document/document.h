// Public header of src/document: the layout document and the object store.
#pragma once
