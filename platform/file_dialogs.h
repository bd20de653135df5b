// Asking for a file name. Neither dialog cares whether the file exists.
#pragma once

#include <string>

#include "platform/controls.h"

class TFileDialog : public TComponent {
public:
    // False if the user cancels.
    bool Execute();

    // The full path last chosen, with the default extension if it was typed without one.
    const std::string& FileName() const { return fileName; }

protected:
    enum class TPurpose { Open, Save };

    TFileDialog(TForm& form, const TComponentDescription& description, TPurpose dialogPurpose)
        : owner(form), settings(description), purpose(dialogPurpose) {}

private:
    TForm& owner;
    const TComponentDescription& settings;
    TPurpose purpose;
    std::string fileName;
};

class TOpenDialog : public TFileDialog {
public:
    TOpenDialog(TForm& form, const TComponentDescription& description)
        : TFileDialog(form, description, TPurpose::Open) {}
};

class TSaveDialog : public TFileDialog {
public:
    TSaveDialog(TForm& form, const TComponentDescription& description)
        : TFileDialog(form, description, TPurpose::Save) {}
};
