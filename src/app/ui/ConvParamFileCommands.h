#pragma once

// The application's commands on its conversion parameter record: choosing
// the ".fcv" file that is applied to every recording as it opens (32891)
// and rebuilding the record from the conversion settings (32896, checked
// while a file is loaded).

class CDuVozeApp;

void MapConvParamFileCommands(CDuVozeApp& app);
