// The description of the main form.
#include "ui/echec1.h"

namespace {

using F = TForm1;

// The font of the form as a whole and, set explicitly, of Label4. By the Windows convention a
// negative Height gives the height of the characters themselves, here 11 pixels, without the
// internal leading; a positive one would give the height of the whole cell and so smaller letters.
constexpr TFont TextFont{.Name = "MS Sans Serif", .Height = -11};
// Used by Label5 alone. It has the same face and size as TextFont but names its colour, so the
// progress text does not rest on the default of TFont.
constexpr TFont ProgressFont{.Name = "MS Sans Serif", .Height = -11, .Color = Black};
// Shared by the four navigation buttons, whose captions are only arrows: bold and 16 pixels high
// they stay readable, and still fit the buttons' height of 25.
constexpr TFont ButtonFont{.Name = "MS Sans Serif", .Height = -16, .Bold = true, .Color = Black};
// The text before the bar is what the dialog shows, and the pattern after it selects the files.
// Both dialogs use it, and their DefaultExtension must go on matching the pattern, or newly saved
// games would not be listed when opening.
constexpr const char* GameFilter = "Fichier Quorvex|*.qvx";

// clang-format off
const TFormDescription Description{
    .Caption = "Quorvex",
    .Bounds = {420, 173, 525, 446},
    .MaxHeight = 900,
    .Font = TextFont,
    .OnCreate = &F::FormCreate,
    .OnResize = &F::FormResize,
    .Components = {
        {.Field = &F::Panel1, .Bounds = {0,  0, 525,  80}, .Align = TAlign::Top, .OnClick = &F::Panel1Click},
        {.Field = &F::Image1, .Bounds = {0, 80, 525, 320}, .Align = TAlign::Top, .OnClick = &F::Image1Click,
         .OnMouseDown = &F::Image1MouseDown},

        {.Field = &F::Label1, .Parent = &F::Panel1, .Bounds = { 48, 64,  22, 14}, .Caption = "       "},
        {.Field = &F::Label2, .Parent = &F::Panel1, .Bounds = {160, 48,  10, 14}, .Caption = "   ", .Opaque = true},
        {.Field = &F::Label3, .Parent = &F::Panel1, .Bounds = {  8, 64,  13, 14}, .Caption = "    "},
        {.Field = &F::Label4, .Parent = &F::Panel1, .Bounds = {  8, 48,  19, 14}, .Caption = "      ",
         .Font = TextFont, .OnClick = &F::Label4Click},
        {.Field = &F::Label5, .Parent = &F::Panel1, .Bounds = {  2,  8,  69, 14}, .Caption = "Je réfléchis ....",
         .Font = ProgressFont},
        {.Field = &F::Label6, .Parent = &F::Panel1, .Bounds = {168, 64,  70, 14}, .Caption = "Quorvex"},
        {.Field = &F::Panel2, .Parent = &F::Panel1, .Bounds = {  0,  8, 248, 26}, .Caption = "Panel2",
         .OnClick = &F::Panel2Click},

        {.Field = &F::def0,   .Parent = &F::Panel2, .Bounds = {  0,  0,  57, 25}, .Caption = "<<",
         .Font = ButtonFont, .Enabled = false, .OnClick = &F::def0Click},
        {.Field = &F::def,    .Parent = &F::Panel2, .Bounds = { 56,  0,  65, 25}, .Caption = "<",
         .Font = ButtonFont, .Enabled = false, .OnClick = &F::defClick},
        {.Field = &F::ref,    .Parent = &F::Panel2, .Bounds = {120,  0,  65, 25}, .Caption = ">",
         .Font = ButtonFont, .Enabled = false, .OnClick = &F::refClick},
        {.Field = &F::reftt,  .Parent = &F::Panel2, .Bounds = {184,  0,  60, 25}, .Caption = ">>",
         .Font = ButtonFont, .Enabled = false, .OnClick = &F::refttClick},

        {.Field = &F::MainMenu1},
        {.Field = &F::MenuItem1, .Parent = &F::MainMenu1, .Caption = "Fichier",     .OnClick = &F::MenuItem1Click},
        {.Field = &F::MenuItem5, .Parent = &F::MenuItem1, .Caption = "Nouvelle partie avec les blancs",
                                                                                    .OnClick = &F::MenuItem5Click},
        {.Field = &F::MenuItem6, .Parent = &F::MenuItem1, .Caption = "Nouvelle partie avec les noirs",
                                                                                    .OnClick = &F::MenuItem6Click},
        {.Field = &F::MenuItem7, .Parent = &F::MenuItem1, .Caption = "Enregistrer", .OnClick = &F::MenuItem7Click},
        {.Field = &F::MenuItem8, .Parent = &F::MenuItem1, .Caption = "Ouvrir",      .OnClick = &F::MenuItem8Click},
        {.Field = &F::MenuItem2, .Parent = &F::MainMenu1, .Caption = "Niveaux"},
        {.Field = &F::MenuItem3, .Parent = &F::MenuItem2, .Caption = "3 coups",     .OnClick = &F::MenuItem3Click},
        {.Field = &F::MenuItem4, .Parent = &F::MenuItem2, .Caption = "3.5 coups",   .OnClick = &F::MenuItem4Click},

        {.Field = &F::OpenDialog2, .Filter = GameFilter, .DefaultExtension = "qvx"},
        {.Field = &F::SaveDialog1, .Filter = GameFilter, .DefaultExtension = "qvx"},
    },
};
// clang-format on

}  // namespace

// Must run before Application.CreateForm(Form1), as StartUp sees to. The description ties each
// component to a member of TForm1 and each handler to a method, so a new component needs both a
// field in the class and an entry here. Each parent is listed before its children. Label5, at 2 to
// 71 across and 8 to 22 down, lies within the area of Panel2, at 0 to 248 and 8 to 34.
void Echec1Initialization() { RegisterFormResource(TForm1::ClassName, FormResourceType, Description); }
