// Shared by the files of the production database layer.
#pragma once
#include <mysql.h>

#include <cstdint>
#include <string>

inline MYSQL* ProdDb_Handle(intptr_t connection) { return reinterpret_cast<MYSQL*>(connection); }
// Keeps the text of the last failure on a connection (a statement's text outlives it).
void ProdDb_SetLastError(intptr_t connection, const std::string& text);
// Keeps the connection's own error text; false, for the caller to return.
bool ProdDb_Failed(intptr_t connection);
// False (with the text kept) for the handle 0, which names no connection.
bool ProdDb_Connected(intptr_t connection);
