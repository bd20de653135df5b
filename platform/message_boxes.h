// Modal boxes over the main window, under the application's title.
#pragma once

#include <string>

void ShowMessage(const std::string& text);

// True for Yes alone: Escape, closing the box and the default button all mean No.
bool Confirm(const std::string& question);

enum class TErrorChoice { GoOn, EndProgram };

TErrorChoice ShowError(const std::string& text);
