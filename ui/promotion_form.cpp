// The description of the promotion dialog.
#include "ui/promotion.h"

namespace {

using F = TForm2;

// clang-format off
const TFormDescription Description{
    .Caption = "Quorvex",
    .Bounds = {855, 38, 157, 172},  // only the size counts: a dialog opens over the main window
    .Font = {.Name = "MS Sans Serif", .Height = -11},
    .Components = {
        {.Field = &F::RadioButton1, .Bounds = {48,   8, 63, 23}, .Caption = "Reine ?",    .Checked = true},
        {.Field = &F::RadioButton2, .Bounds = {48,  32, 57, 23}, .Caption = "Tour ?",     .TabStop = false},
        {.Field = &F::RadioButton3, .Bounds = {48,  56, 53, 23}, .Caption = "Fou ?",      .TabStop = false},
        {.Field = &F::RadioButton4, .Bounds = {48,  80, 73, 23}, .Caption = "Cavalier ?", .TabStop = false},
        {.Field = &F::Button1,      .Bounds = {40, 104, 75, 25}, .Caption = "Valider",    .OnClick = &F::Button1Click},
    },
};
// clang-format on

}  // namespace

void PromotionInitialization() { RegisterFormResource(TForm2::ClassName, FormResourceType, Description); }
