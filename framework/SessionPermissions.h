#pragma once

// The session's permission flags: true forbids.
struct SessionPermissions {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the flags through the shared database's permission functions, on a statement of its
// own on "Data_Base"; each flag is set when its function gives 1.
SessionPermissions readSessionPermissions();
