// libvorlan.so is made of the folder libraries linked whole; this unit only gives
// the shared library a source of its own.
