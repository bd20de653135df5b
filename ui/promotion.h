// The promotion dialog. It is created once, so each promotion offers the choice made at the one before.
#pragma once

#include "engine/board.h"
#include "platform/controls.h"
#include "platform/form.h"

class TForm2 : public TForm {
public:
    static constexpr const char* ClassName = "TForm2";

    TRadioButton* RadioButton1;  // queen
    TRadioButton* RadioButton2;  // rook
    TRadioButton* RadioButton3;  // bishop
    TRadioButton* RadioButton4;  // knight
    TButton* Button1;            // "Valider"

    void Button1Click(TComponent* sender);
};

inline TForm2* Form2;

// Registers the form's description.
void PromotionInitialization();

// The kind of piece that the user wants. However the dialog is closed, the checked button decides.
TPieceCode AskPromotionPiece();
