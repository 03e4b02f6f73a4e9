#pragma once

// Loads the recorded-data converter server from the library path its class
// key names, as an in-process server is loaded: the library registers its
// class in the class table, and the version texts it reports for itself and
// for the conversion library beside it become those files' version blocks,
// which the start-up's version checks read. One server is loaded per process;
// loading it again changes nothing.

#include <string>

// False when the path is empty, the library cannot be loaded or registered
// (the converter class then stays unavailable), or another server's library
// is loaded already.
bool LoadConverterServer(const std::string& serverPath);
