#pragma once

// Starts the application object and creates both forms, without showing any.
void StartUp();

// Runs the program until its window is closed.
void MainProgram();
