// A folder library that has only headers so far is built from this empty unit.
