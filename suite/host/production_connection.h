// The host's production database: the server that the user's client option file
// names, or else the private server in the user's data folder.
#pragma once
#include <cstdint>
#include <string>

#include "port/proddb/proddb.h"

// The client option file's group of the host's settings.
constexpr const char* kHostProductionGroup = "vorlan";

struct HostProductionPaths {
  std::string optionFile;  // $XDG_CONFIG_HOME/vorlan/production.cnf
  std::string dataFolder;  // $XDG_DATA_HOME/vorlan/production
  std::string socket;      // $XDG_RUNTIME_DIR/vorlan/production.sock (else in the data folder)
  std::string schemaFile;  // production/schema.sql of the run folder
};
// The paths of the user's environment, with the XDG defaults under $HOME.
HostProductionPaths Host_ProductionPaths();

struct HostProductionDb {
  intptr_t connection = 0;  // the MYSQL* handed to the editor, 0 on failure
  ProdDbServer server;      // the private server, when this process started one
  std::string error;        // the client's or the server's text; never the password
};
// Connects through the option file when it exists; otherwise starts (or finds) the
// private server and connects to its database as the local account.
HostProductionDb Host_ConnectProductionDb(const HostProductionPaths& paths);
// Holds back the ending signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT) until
// Host_StopServerOnSignals: one that comes while the private server starts must not end
// the host with the server left running.
void Host_HoldEndingSignals();
// From now on a caught ending signal first stops the private server this process
// started, then ends the process by that signal; one held back since
// Host_HoldEndingSignals is taken now.
void Host_StopServerOnSignals(const HostProductionDb& db);
// Closes the connection and stops the private server this process started.
void Host_CloseProductionDb(HostProductionDb& db);
