#pragma once

// Makes the main form the engine's Host: its labels show the search's progress.
void ConnectEngineToForm();
