// The production database server of a test program: the private server, started
// through the product's own start in a fresh temporary folder on first use and
// stopped when the program ends, with the production schema applied.
#pragma once
#include <cstdint>
#include <string>

#include "port/proddb/proddb.h"

// The schema of the built run folder.
std::string TestProdDb_SchemaFile();
// The server (started on the first call); its error text is empty when it answers.
const ProdDbServer& TestProdDb_Server();
// A new connection to the production database on it as the local account (the
// caller closes it); 0 after a test failure.
intptr_t TestProdDb_Connect();
// The program's shared connection, closed at exit; 0 after a test failure.
intptr_t TestProdDb_Connection();
// A folder of its own whose paths stay short enough for a socket, removed at exit.
std::string TestProdDb_NewFolder();
