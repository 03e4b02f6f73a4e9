#pragma once

// The main window's own commands: showing and hiding its bars, the
// superimpose and frame-display settings every document draws with, the
// superimpose image, the snapshot and video export folders, Open Other,
// and the entries to conversion, the T=0 dialogs and the camera commands,
// each with its update rule. The exposure bars take their docks here too.

class CDuVozeApp;
class CMainFrame;

// Maps the commands and rules on the frame; the frame's bars exist.
void MapMainFrameCommands(CMainFrame& frame, CDuVozeApp& app);
