// A library that has the cutting-list operation but no unified entry.
extern "C" __attribute__((visibility("default"))) const char* 外部接口_下料() { return ""; }
