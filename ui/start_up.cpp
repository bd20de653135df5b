/*
 * Starts and runs the application; both descriptions are registered first, because CreateForm
 * comes after and builds the forms they describe.
 */
#include "ui/start_up.h"

#include "platform/application.h"
#include "ui/echec1.h"
#include "ui/promotion.h"

void StartUp() {
    PromotionInitialization();
    Echec1Initialization();
    Application.Initialize();
    Application.SetTitle("Quorvex");
    Application.CreateForm(Form1);
    Application.CreateForm(Form2);
}

void MainProgram() {
    StartUp();
    Application.Run();
    Application.Finalize();
}
