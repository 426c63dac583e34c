#include "suite/host/production_connection.h"

#include <cstdlib>

#include "port/sys/sys.h"

namespace {

// An XDG base folder: the variable when set to an absolute path, else the default under $HOME.
std::string xdgFolder(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + underHome;
}

}  // namespace

HostProductionPaths Host_ProductionPaths() {
  HostProductionPaths paths;
  paths.optionFile = xdgFolder("XDG_CONFIG_HOME", ".config") + "/vorlan/production.cnf";
  paths.dataFolder = xdgFolder("XDG_DATA_HOME", ".local/share") + "/vorlan/production";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  paths.socket = runtime && runtime[0] == '/' ? std::string(runtime) + "/vorlan/production.sock"
                                              : paths.dataFolder + "/production.sock";
  paths.schemaFile = Sys_RunPath("production/schema.sql");
  return paths;
}

HostProductionDb Host_ConnectProductionDb(const HostProductionPaths& paths) {
  HostProductionDb db;
  if (Sys_FileExists(paths.optionFile)) {
    db.connection = ProdDb_ConnectWithOptionFile(paths.optionFile, kHostProductionGroup, db.error);
    return db;
  }
  db.server = ProdDb_StartPrivateServer(paths.dataFolder, paths.socket, paths.schemaFile);
  if (!db.server) {
    db.error = db.server.error;
    return db;
  }
  db.connection =
      ProdDb_ConnectSocket(paths.socket, ProdDb_PrivateServerUser(), "", kProdDbPrivateDatabase, db.error);
  if (!db.connection) ProdDb_StopPrivateServer(db.server);
  return db;
}

void Host_CloseProductionDb(HostProductionDb& db) {
  ProdDb_Close(db.connection);
  db.connection = 0;
  ProdDb_StopPrivateServer(db.server);
}
