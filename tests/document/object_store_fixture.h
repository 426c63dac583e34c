// The object database fixture lives with the shared test support; this name is
// kept for the tests that include it from here.
#pragma once
#include "support/object_table_fixture.h"
