#pragma once

// Settings > Option: the Options dialog over the settings store; and the
// maker of the layout windows' Report dialog, which reads the store and the
// open test's information.

class CDuVozeApp;

void MapOptionCommands(CDuVozeApp& app);
// The report dialog's maker refers to the application: it goes with it.
void UnmapOptionCommands();
