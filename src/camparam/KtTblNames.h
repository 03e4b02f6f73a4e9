#pragma once

// Names of one camera table taken from another: the chip table a camera's
// cell shows gets the names the connection's camera table gives.

class CVeltranoKtTbl;

// Every entry of table takes the nickname of other's first entry for the
// same camera or head (device type, CID and port); an entry other lacks
// keeps its own.
void CopyNamesFrom(CVeltranoKtTbl& table, const CVeltranoKtTbl& other);
