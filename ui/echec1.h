// The main form. Its layout is in echec1_form.cpp, and each handler is in the file of its topic.
#pragma once

#include "platform/controls.h"
#include "platform/file_dialogs.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/menus.h"

class TForm1 : public TForm {
public:
    static constexpr const char* ClassName = "TForm1";

    TPanel* Panel1;  // all that lies above the board
    TImage* Image1;  // the board
    TLabel* Label1;  // the number of evaluations
    TLabel* Label2;  // "Echec" while the user is in check
    TLabel* Label3;  // the think time
    TLabel* Label4;  // the depth of the search, then the computer's move
    TLabel* Label5;  // the search's progress, seen only while Panel2 is hidden
    TLabel* Label6;  // the program's name

    TPanel* Panel2;  // the navigation buttons
    TBitBtn* def0;   // "<<", to the start of the record
    TBitBtn* def;    // "<", one half-move back
    TBitBtn* ref;    // ">", one half-move on
    TBitBtn* reftt;  // ">>", to the end of the record

    TMainMenu* MainMenu1;
    TMenuItem* MenuItem1;  // "Fichier"
    TMenuItem* MenuItem5;  //     new game as white
    TMenuItem* MenuItem6;  //     new game as black
    TMenuItem* MenuItem7;  //     save
    TMenuItem* MenuItem8;  //     open
    TMenuItem* MenuItem2;  // "Niveaux"
    TMenuItem* MenuItem3;  //     "3 coups"
    TMenuItem* MenuItem4;  //     "3.5 coups"

    TOpenDialog* OpenDialog2;
    TSaveDialog* SaveDialog1;

    // echec1.cpp
    void FormCreate(TComponent* sender);
    void FormResize(TComponent* sender);

    // move_entry.cpp
    void Image1MouseDown(TComponent* sender, TMouseButton button, int x, int y);

    // navigation.cpp
    void def0Click(TComponent* sender);
    void defClick(TComponent* sender);
    void refClick(TComponent* sender);
    void refttClick(TComponent* sender);

    // levels.cpp
    void MenuItem3Click(TComponent* sender);
    void MenuItem4Click(TComponent* sender);

    // new_game.cpp
    void MenuItem5Click(TComponent* sender);
    void MenuItem6Click(TComponent* sender);

    // game_files.cpp
    void MenuItem7Click(TComponent* sender);
    void MenuItem8Click(TComponent* sender);

    // These clicks do nothing.
    void Image1Click(TComponent*) {}
    void Label4Click(TComponent*) {}
    void MenuItem1Click(TComponent*) {}
    void Panel1Click(TComponent*) {}
    void Panel2Click(TComponent*) {}
};

inline TForm1* Form1;

// Registers the form's description.
void Echec1Initialization();
